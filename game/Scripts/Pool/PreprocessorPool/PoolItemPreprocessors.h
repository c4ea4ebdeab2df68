#pragma once

#include <memory>

#include "game/Scripts/Pool/PreprocessorPool/ITypedPreprocessorsAggregator.h"

namespace KalvoraGames::Zelvane {

// Registers the game's pool-item preprocessors with the application's aggregator: a
// TrailRendererPoolItemPreprocessor for trail renderers, and an AirplanePoolItemPreprocessor
// (which runs the aggregator's trail preprocessor on a skin's trails) for
// AirplaneViewSkinPoolItem. The application installer calls it once, right after binding the
// aggregator and before the PreprocessorPool hands anything out.
void RegisterPoolItemPreprocessors(const std::shared_ptr<ITypedPreprocessorsAggregator>& aggregator);

}  // namespace KalvoraGames::Zelvane
