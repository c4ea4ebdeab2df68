#pragma once

#include <memory>
#include <string>

#include "engine/DI/Deps.h"
#include "engine/DI/IDisposable.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "foundation/MVVM/Runtime/IViewLayoutFactory.h"
#include "foundation/MVVM/Runtime/ViewLayout.h"
#include "framework/core/Services/IApplicationService.h"
#include "framework/pooling/Runtime/IPool.h"

namespace KalvoraGames::Zelvane {

// View layouts taken from an object pool by asset key and given back to it. One instance
// serves the UI (over the UI layout pool), another each level (over the world-object pool).
//
// A got object stays where the pool leaves it (under the pool's inactive stash, inactive);
// the caller places it. A got object without the requested layout component is handed
// straight back to the pool and the task fails with GameException.
class ViewLayoutFactory final : public MVVM::IViewLayoutFactory, public virtual Engine::IDisposable {
public:
    using Pool = Pooling::IPool<Engine::SceneObject>;
    using Inject = Engine::DI::Deps<Pool, Core::IApplicationService>;

    ViewLayoutFactory(std::shared_ptr<Pool> pool,
                      std::shared_ptr<Core::IApplicationService> applicationService);

    Engine::Task<MVVM::ViewLayout*> Get(std::string key) override;
    // The object's T component; fails (object returned) when it has none.
    template <class T>
    Engine::Task<T*> Get(std::string key) {
        auto pool = _pool;
        auto object = co_await pool->GetAsync(std::move(key));
        auto* component = object == nullptr ? nullptr : object->template GetComponent<T>();
        if (component == nullptr) {
            ThrowMissingLayout(*pool, object);
        }
        co_return component;
    }
    // A null or destroyed layout is reported (not while quitting); a layout the pool does
    // not own is refused with a warning.
    void Release(MVVM::ViewLayout* layout) override;
    // Disposes the pool (its idle objects are destroyed and it refuses further use); a second
    // call does nothing. A factory over a pool that outlives its scope must therefore not be
    // disposed with that scope.
    void Dispose() override;

private:
    // Returns the object to the pool, then throws GameException naming it.
    [[noreturn]] static void ThrowMissingLayout(Pool& pool,
                                                const std::shared_ptr<Engine::SceneObject>& object);

    std::shared_ptr<Pool> _pool;
    std::shared_ptr<Core::IApplicationService> _applicationService;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
