/*
 * Borrows scene objects from a pool by key and hands out the layout component found on them, then
 * leads a layout back to its object when it is given up. Get awaits the pool and looks the
 * component up, and its failure path is shared with the templated Get. Release goes the other way
 * through the layout's scene object. Dispose ends the pool itself, so everyone sharing that pool
 * is affected.
 */
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"

#include <fmt/format.h>

#include "engine/Core/Ref.h"
#include "engine/Core/TypeName.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

const char* ResultName(Pooling::EReturnToPoolResult result) {
    switch (result) {
        case Pooling::EReturnToPoolResult::Ok:
            return "Ok";
        case Pooling::EReturnToPoolResult::FailedPoolIsNotOwner:
            return "FailedPoolIsNotOwner";
    }
    return "Unknown";
}

}  // namespace

ViewLayoutFactory::ViewLayoutFactory(std::shared_ptr<Pool> pool,
                                     std::shared_ptr<Core::IApplicationService> applicationService)
    : _pool(std::move(pool)), _applicationService(std::move(applicationService)) {}

Engine::Task<MVVM::ViewLayout*> ViewLayoutFactory::Get(std::string key) {
    // The pool is held locally: the factory may be disposed while the prototype loads.
    auto pool = _pool;
    auto object = co_await pool->GetAsync(std::move(key));
    auto* layout = object == nullptr ? nullptr : object->GetComponent<MVVM::ViewLayout>();
    if (layout == nullptr) {
        // Does not return, so the layout is non-null below; the exception reaches whoever awaits
        // the task.
        ThrowMissingLayout(*pool, object);
    }
    co_return layout;
}

void ViewLayoutFactory::ThrowMissingLayout(Pool& pool, const std::shared_ptr<Engine::SceneObject>& object) {
    // The name is copied before the object goes back, so the message does not depend on what the
    // pool does with it.
    const std::string name = object == nullptr ? std::string("null") : object->name();
    if (object != nullptr) {
        // Nobody else holds the object now, so it goes back rather than leak out of the pool.
        pool.TryReturnToPool(object);
    }
    throw GameException(Engine::TypeName<Engine::SceneObject>() + ": " + name +
                        " was provided without ViewLayout component.");
}

void ViewLayoutFactory::Release(MVVM::ViewLayout* layout) {
    // The destroyed check comes first, so a dead layout is never asked for its scene object. Lock
    // then gives the shared owner that the pool takes.
    auto object = (layout == nullptr || layout->IsDestroyed())
                      ? nullptr
                      : Engine::Ref<Engine::SceneObject>(&layout->sceneObject()).Lock();
    if (object == nullptr) {
        if (_applicationService == nullptr || !_applicationService->IsQuitting()) {
            Log::Error("You should check viewLayout for null, before passing it to factory");
        }
        return;
    }
    const auto result = _pool->TryReturnToPool(object);
    if (result != Pooling::EReturnToPoolResult::Ok) {
        Log::Warning(fmt::format("{0}.{1} \"{2}\" result: {3}", "ViewLayoutFactory", "Release",
                                 object->name(), ResultName(result)));
    }
}

void ViewLayoutFactory::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before the pool is disposed, so a call made from within that disposal returns at once.
    _disposed = true;
    if (_pool != nullptr) {
        _pool->Dispose();
    }
}

}  // namespace KalvoraGames::Zelvane
