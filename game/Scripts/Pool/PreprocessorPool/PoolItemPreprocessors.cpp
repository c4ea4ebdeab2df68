/*
 * Fills the aggregator with the game's preprocessors, keyed by item type.
 */
#include "game/Scripts/Pool/PreprocessorPool/PoolItemPreprocessors.h"

#include "game/Scripts/Pool/PreprocessorPool/AirplanePoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/TrailRendererPoolItemPreprocessor.h"

namespace KalvoraGames::Zelvane {

void RegisterPoolItemPreprocessors(const std::shared_ptr<ITypedPreprocessorsAggregator>& aggregator) {
    aggregator->AddPreprocessor<Engine::TrailRenderer>(std::make_shared<TrailRendererPoolItemPreprocessor>());
    // Looks up the trail entry only when a skin is preprocessed, so the order of these two
    // registrations does not matter.
    aggregator->AddPreprocessor<AirplaneViewSkinPoolItem>(
        std::make_shared<AirplanePoolItemPreprocessor>(aggregator));
}

}  // namespace KalvoraGames::Zelvane
