/*
 * Drives a plane's pooled layout from its view model: names the object after the pilot, copies the
 * pose on each update and disposes the model at the end.
 */
#include "game/Scripts/Airplane/View/AirplaneViewBehaviour.h"

#include "engine/DI/TypeRegistry.h"

namespace KalvoraGames::Zelvane {

void AirplaneViewBehaviour::InitLayout(const std::string& pilotName) {
    if (auto* layout = ViewLayout()) {
        layout->sceneObject().SetName(layout->OriginName() + "  " + pilotName);
    }
}

void AirplaneViewBehaviour::OnUpdate(float /*deltaTime*/) {
    auto* layout = ViewLayout();
    const auto& model = ViewModel();
    // The object keeps its last pose while either the layout or the model is absent.
    if (layout == nullptr || model == nullptr) {
        return;
    }
    layout->transform().SetPositionAndRotation(model->Position(), model->Rotation());
}

void AirplaneViewBehaviour::DeInitializeInternal() {
    if (const auto& model = ViewModel()) {
        model->Dispose();
    }
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_DI_REGISTER_TYPE(KalvoraGames::Zelvane::AirplaneViewBehaviour)
