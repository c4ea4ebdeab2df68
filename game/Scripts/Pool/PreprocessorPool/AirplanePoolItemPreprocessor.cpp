#include "game/Scripts/Pool/PreprocessorPool/AirplanePoolItemPreprocessor.h"

#include <string>
#include <vector>

#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

// The live trail at `index`, or null after warning that the skin's reference is broken.
Engine::TrailRenderer* TrailAt(const std::string& skinName,
                               const std::vector<Engine::Ref<Engine::TrailRenderer>>& trails,
                               std::size_t index) {
    Engine::TrailRenderer* trail = trails[index].Get();
    if (trail == nullptr) {
        Log::Warning("AirplaneViewSkinPoolItem on '" + skinName + "': TrailRenderers[" +
                     std::to_string(index) + "] is missing, its trail is not cleared");
    }
    return trail;
}

}  // namespace

Engine::Task<> AirplanePoolItemPreprocessor::PreprocessAsync(AirplaneViewSkinPoolItem* item) {
    const auto aggregator = _typedPreprocessorsAggregator.lock();
    if (item == nullptr || aggregator == nullptr) {
        co_return;
    }
    // A copy: a preprocessor that suspends must not see the skin's list change under it.
    // The name too: the skin may be gone by the time a later trail reports a broken reference.
    const std::vector<Engine::Ref<Engine::TrailRenderer>> trails = item->TrailRenderers;
    const std::string skinName = item->sceneObject().name();
    for (std::size_t i = 0; i < trails.size(); ++i) {
        if (Engine::TrailRenderer* trail = TrailAt(skinName, trails, i)) {
            co_await aggregator->PreprocessAsync<Engine::TrailRenderer>(trail);
        }
    }
}

void AirplanePoolItemPreprocessor::Preprocess(AirplaneViewSkinPoolItem* item) {
    const auto aggregator = _typedPreprocessorsAggregator.lock();
    if (item == nullptr || aggregator == nullptr) {
        return;
    }
    const auto& trails = item->TrailRenderers;
    const std::string skinName = item->sceneObject().name();
    for (std::size_t i = 0; i < trails.size(); ++i) {
        if (Engine::TrailRenderer* trail = TrailAt(skinName, trails, i)) {
            aggregator->Preprocess<Engine::TrailRenderer>(trail);
        }
    }
}

}  // namespace KalvoraGames::Zelvane
