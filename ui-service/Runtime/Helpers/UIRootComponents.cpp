/*
 * Implements the components that make up the UI root and registers them with the engine. Each
 * Visit hands the component's references to a field visitor under fixed names. The fader has no
 * state of its own for transparency and pointer blocking: both are read from and written to its
 * canvas group, which must be assigned first.
 */
#include "engine/Core/Exception.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "ui-service/Runtime/Helpers/UIBackgroundFader.h"
#include "ui-service/Runtime/Helpers/UICanvas.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"
#include "ui-service/Runtime/Helpers/UIClickPanel.h"

namespace KalvoraGames::UISystem {

void UICanvas::Visit(::Engine::FieldVisitor& visitor) {
    // The string is the name the visitor receives for the field, so renaming it also affects data
    // keyed by that name.
    visitor("Canvas", _canvas);
    visitor("CanvasGroup", _canvasGroup);
}

::Engine::CanvasGroup& UIBackgroundFader::RequireCanvasGroup() const {
    // Looked up on each call, so a missing group is reported with the component's name instead of
    // being dereferenced as null.
    auto* group = _canvasGroup.Get();
    if (group == nullptr) {
        throw ::Engine::InvalidOperationException("UIBackgroundFader '" + name() + "' has no CanvasGroup.");
    }
    return *group;
}

float UIBackgroundFader::Transparency() const {
    return RequireCanvasGroup().alpha();
}

void UIBackgroundFader::SetTransparency(float value) {
    RequireCanvasGroup().SetAlpha(value);
}

bool UIBackgroundFader::BlockRayCaster() const {
    return RequireCanvasGroup().blocksRaycasts();
}

void UIBackgroundFader::SetBlockRayCaster(bool value) {
    RequireCanvasGroup().SetBlocksRaycasts(value);
}

void UIBackgroundFader::Visit(::Engine::FieldVisitor& visitor) {
    visitor("ClickPanel", _clickPanel);
    visitor("CanvasGroup", _canvasGroup);
}

void UICanvasHolder::Awake() {
    auto& object = sceneObject();
    // Only an object without a parent is marked to survive scene loads; a nested holder is left as
    // it is.
    if (object.transform().parent() == nullptr) {
        ::Engine::SceneManager::DontDestroyOnLoad(object);
    }
}

void UICanvasHolder::Visit(::Engine::FieldVisitor& visitor) {
    visitor("Root", _root);
    visitor("LayerScreen", _layerScreen);
    visitor("LayerDialogue", _layerDialogue);
    visitor("LayerTooltip", _layerTooltip);
    visitor("Stash", _stash);
    visitor("ClickPanel", _clickPanel);
    visitor("BackgroundFader", _backgroundFader);
}

}  // namespace KalvoraGames::UISystem

ZELVANE_REGISTER_COMPONENT(KalvoraGames::UISystem::UIClickPanel)
ZELVANE_REGISTER_COMPONENT(KalvoraGames::UISystem::UICanvas)
ZELVANE_REGISTER_COMPONENT(KalvoraGames::UISystem::UIBackgroundFader)
ZELVANE_REGISTER_COMPONENT(KalvoraGames::UISystem::UICanvasHolder)
