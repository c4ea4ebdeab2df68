#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"
#include "game/Scripts/Pool/PreprocessorPool/IPoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/ITypedPreprocessorsAggregator.h"

namespace KalvoraGames::Zelvane {

// Resets a reused plane skin by running the aggregator's trail-renderer preprocessor on each
// of its TrailRenderers, in authored order. The aggregator also holds this preprocessor, so it
// is kept weakly: the two would otherwise keep each other alive. Once the aggregator is gone
// nothing is done. A null skin is left alone; a trail reference that is unset or destroyed is
// skipped with a warning naming the skin and the index, and the other trails are still reset.
class AirplanePoolItemPreprocessor final : public IPoolItemPreprocessor<AirplaneViewSkinPoolItem> {
public:
    using Inject = Engine::DI::Deps<ITypedPreprocessorsAggregator>;

    explicit AirplanePoolItemPreprocessor(
        const std::shared_ptr<ITypedPreprocessorsAggregator>& typedPreprocessorsAggregator)
        : _typedPreprocessorsAggregator(typedPreprocessorsAggregator) {}

    // Awaits the trail preprocessing one trail after another; with no trails it completes at
    // once.
    Engine::Task<> PreprocessAsync(AirplaneViewSkinPoolItem* item) override;
    void Preprocess(AirplaneViewSkinPoolItem* item) override;

private:
    std::weak_ptr<ITypedPreprocessorsAggregator> _typedPreprocessorsAggregator;
};

}  // namespace KalvoraGames::Zelvane
