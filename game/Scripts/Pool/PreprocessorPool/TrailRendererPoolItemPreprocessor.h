#pragma once

#include "engine/Rendering/TrailRenderer.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Pool/PreprocessorPool/IPoolItemPreprocessor.h"

namespace KalvoraGames::Zelvane {

// Clears a reused trail renderer's recorded points, so it shows no trail from the object's
// previous life. Stateless; a null item is left alone.
class TrailRendererPoolItemPreprocessor final : public IPoolItemPreprocessor<Engine::TrailRenderer> {
public:
    // Clears at once and returns a completed task.
    Engine::Task<> PreprocessAsync(Engine::TrailRenderer* item) override;
    void Preprocess(Engine::TrailRenderer* item) override;
};

}  // namespace KalvoraGames::Zelvane
