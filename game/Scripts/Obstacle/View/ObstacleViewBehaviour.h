#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Scene/Transform.h"
#include "foundation/MVVM/Runtime/ViewBehaviour.h"
#include "game/Scripts/Misc/WorldPoseWriter.h"
#include "game/Scripts/Obstacle/View/IObstacleViewModel.h"
#include "game/Scripts/Obstacle/View/ObstacleViewLayout.h"

namespace KalvoraGames::Zelvane {

// Moves an obstacle's view to the model's pose every frame. Has no sub-views; initialising
// completes at once.
class ObstacleViewBehaviour final : public MVVM::ViewBehaviour<ObstacleViewLayout, IObstacleViewModel> {
public:
    // Names the layout after its template, scales it and attaches it to parent keeping
    // its world pose.
    void InitLayout(Engine::Transform* parent, const Engine::Vector3& localScale);
    // The layout's Transform takes the model's position and rotation (world).
    void OnUpdate(float deltaTime);

protected:
    Engine::Task<> AssembleSubViewBehaviours() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> InitializeInternal() override { return Engine::Task<>::CompletedTask(); }
    // Disposes the model; the base then hands the layout back to the layout factory.
    void DeInitializeInternal() override;

private:
    WorldPoseWriter _poseWriter;
};

}  // namespace KalvoraGames::Zelvane
