/*
 * Moves a model's objects to the preview layer when it is handed out and undoes that on release,
 * with _layerDictionary carrying the old layers between the two.
 */
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewPoolObjectHandler.h"

#include "engine/Scene/Transform.h"

namespace KalvoraGames::Zelvane {

void RenderTexturePreviewPoolObjectHandler::OnCreate() {
    const auto model = SceneObject();
    if (model == nullptr) {
        return;
    }
    for (auto* transform : model->GetComponentsInChildren<Engine::Transform>()) {
        auto& object = transform->sceneObject();
        // The old layer has to be recorded before SetLayer overwrites it.
        _layerDictionary.emplace_back(Engine::Ref<Engine::SceneObject>(&object), object.layer());
        object.SetLayer(_config.PreviewLayer);
    }
}

void RenderTexturePreviewPoolObjectHandler::OnRelease() {
    for (const auto& [object, layer] : _layerDictionary) {
        // An object whose reference is empty by now is skipped.
        if (object) {
            object->SetLayer(layer);
        }
    }
    _layerDictionary.clear();
}

}  // namespace KalvoraGames::Zelvane
