#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "engine/Tasks/Task.h"
#include "framework/pooling/Runtime/EReturnToPoolResult.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/Pool/PreprocessorPool/ITypedPreprocessorsAggregator.h"

namespace KalvoraGames::Zelvane {

// Typed pooled items that are run through their type's preprocessor on every hand-out.
class IPreprocessorPool {
public:
    virtual ~IPreprocessorPool() = default;

    template <class T>
    Engine::Task<T*> GetAsync(std::string key, Engine::Transform* parent) {
        T* item = co_await PoolService().template GetAsync<T>(key, parent);
        co_await Preprocessors().PreprocessAsync<T>(item);
        co_return item;
    }
    template <class T>
    T* Get(const std::string& key, Engine::Transform* parent) {
        T* item = PoolService().template Get<T>(key, parent);
        Preprocessors().Preprocess<T>(item);
        return item;
    }
    // A null item, or one whose object no longer exists, is logged and not returned
    // (FailedPoolIsNotOwner).
    template <class T>
    Pooling::EReturnToPoolResult TryReturnToPool(T* item) {
        return TryReturnItemToPool(static_cast<Engine::Component*>(item));
    }

protected:
    virtual ISceneObjectPoolService& PoolService() = 0;
    virtual ITypedPreprocessorsAggregator& Preprocessors() = 0;
    virtual Pooling::EReturnToPoolResult TryReturnItemToPool(Engine::Component* item) = 0;
};

}  // namespace KalvoraGames::Zelvane
