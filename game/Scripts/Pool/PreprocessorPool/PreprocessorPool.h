/*
 * Joins the scene object pool and the preprocessor registry behind the typed calls of
 * IPreprocessorPool. The base templates fetch an item through PoolService, pass it to
 * Preprocessors, and cast it to Component on return, so this class supplies only the untyped
 * parts.
 */
#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "game/Scripts/Pool/PreprocessorPool/IPreprocessorPool.h"

namespace KalvoraGames::Zelvane {

class PreprocessorPool final : public IPreprocessorPool {
public:
    using Inject = Engine::DI::Deps<ISceneObjectPoolService, ITypedPreprocessorsAggregator>;

    PreprocessorPool(std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                     std::shared_ptr<ITypedPreprocessorsAggregator> typedPreprocessorsAggregator)
        : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
          _typedPreprocessorsAggregator(std::move(typedPreprocessorsAggregator)) {}

protected:
    // Dereferenced without a check, as is the aggregator below, so both constructor arguments must
    // be non-null.
    ISceneObjectPoolService& PoolService() override { return *_sceneObjectPoolService; }
    ITypedPreprocessorsAggregator& Preprocessors() override { return *_typedPreprocessorsAggregator; }
    Pooling::EReturnToPoolResult TryReturnItemToPool(Engine::Component* item) override;

private:
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<ITypedPreprocessorsAggregator> _typedPreprocessorsAggregator;
};

}  // namespace KalvoraGames::Zelvane
