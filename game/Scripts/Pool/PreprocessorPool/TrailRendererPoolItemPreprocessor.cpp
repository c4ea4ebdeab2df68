/*
 * Clears trail renderers, with the asynchronous form doing the same work before it returns.
 */
#include "game/Scripts/Pool/PreprocessorPool/TrailRendererPoolItemPreprocessor.h"

namespace KalvoraGames::Zelvane {

Engine::Task<> TrailRendererPoolItemPreprocessor::PreprocessAsync(Engine::TrailRenderer* item) {
    Preprocess(item);
    // Nothing is awaited, so no coroutine is needed.
    return Engine::Task<>::CompletedTask();
}

void TrailRendererPoolItemPreprocessor::Preprocess(Engine::TrailRenderer* item) {
    if (item != nullptr) {
        item->Clear();
    }
}

}  // namespace KalvoraGames::Zelvane
