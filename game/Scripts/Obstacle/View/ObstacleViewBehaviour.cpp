/*
 * Copies the view model's pose to the layout's moving part on each update, through a pose writer
 * that is told to forget when the view is de-initialised. InitLayout is a separate step for
 * layouts that need a name, scale and parent.
 */
#include "game/Scripts/Obstacle/View/ObstacleViewBehaviour.h"

#include "engine/DI/TypeRegistry.h"
#include "engine/Scene/SceneObject.h"

namespace KalvoraGames::Zelvane {

void ObstacleViewBehaviour::InitLayout(Engine::Transform* parent, const Engine::Vector3& localScale) {
    ObstacleViewLayout* layout = ViewLayout();
    if (layout == nullptr) {
        return;
    }
    // OriginName is filled in the layout's Awake, so the layout must have woken before this runs.
    layout->sceneObject().SetName(layout->OriginName);
    layout->transform().SetLocalScale(localScale);
    layout->transform().SetParent(parent, true);
}

void ObstacleViewBehaviour::OnUpdate(float) {
    ObstacleViewLayout* layout = ViewLayout();
    const auto& model = ViewModel();
    if (layout == nullptr || model == nullptr) {
        return;
    }
    // The Transform field is a reference that can be empty; the pose is then not written.
    if (Engine::Transform* moved = layout->Transform.Get()) {
        _poseWriter.Write(*moved, model->Position(), model->Rotation());
    }
}

void ObstacleViewBehaviour::DeInitializeInternal() {
    _poseWriter.Forget();
    if (const auto& model = ViewModel()) {
        model->Dispose();
    }
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_DI_REGISTER_TYPE(KalvoraGames::Zelvane::ObstacleViewBehaviour)
