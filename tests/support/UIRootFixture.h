#pragma once

#include <memory>

#include "engine/Scene/SceneObject.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace Testing {

// The authored UI root ("UIRoot" of content/scenes/Bootstrap.json), built on its own.
std::shared_ptr<Engine::SceneObject> BuildUIRoot();
KalvoraGames::UISystem::UICanvasHolder& CanvasHolderOf(Engine::SceneObject& root);

}  // namespace Testing
