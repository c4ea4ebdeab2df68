/*
 * Runs a handler's create hook once and its release steps in a fixed order.
 */
#include "game/Scripts/Pool/BasePoolObjectHandler.h"

namespace KalvoraGames::Zelvane {

void BasePoolObjectHandler::Initialize() {
    if (_isInitialized) {
        return;
    }
    OnCreate();
    _isInitialized = true;
}

void BasePoolObjectHandler::Dispose() {
    OnRelease();
    if (_pool != nullptr) {
        // Release reads SceneObject(), so the references are cleared only afterwards.
        _pool->Release(this);
    }
    _sceneObject = nullptr;
    _pool = nullptr;
}

}  // namespace KalvoraGames::Zelvane
