#pragma once

#include <string>

#include "foundation/MVVM/Runtime/ViewBehaviour.h"
#include "game/Scripts/Airplane/View/AirplaneViewLayout.h"
#include "game/Scripts/Airplane/View/IAirplaneViewModel.h"

namespace KalvoraGames::Zelvane {

// Copies a plane's drawn pose onto its layout every frame. No sub-views; initialising
// completes at once.
class AirplaneViewBehaviour final : public MVVM::ViewBehaviour<AirplaneViewLayout, IAirplaneViewModel> {
public:
    // Names the layout's object "<origin name>  <pilot name>".
    void InitLayout(const std::string& pilotName);
    // World position and rotation from the model.
    void OnUpdate(float deltaTime);

protected:
    Engine::Task<> AssembleSubViewBehaviours() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> InitializeInternal() override { return Engine::Task<>::CompletedTask(); }
    // Disposes the model; the base then hands the layout back to the layout factory.
    void DeInitializeInternal() override;
};

}  // namespace KalvoraGames::Zelvane
