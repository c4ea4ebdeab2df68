#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace KalvoraGames::Zelvane {

// The finish area of a track layout, all authored: where finished planes land (in finish
// order), where the finish camera stands and looks, and the landing curve's settings.
class FinishViewLayout final : public Engine::Component {
public:
    // Landing places in finish order.
    std::vector<Engine::Ref<Engine::Transform>> AirplaneFinishPoints;
    Engine::Ref<Engine::Transform> CameraFinishPoint;
    Engine::Ref<Engine::Transform> CameraLookAtPoint;
    // World units: the landing curve leaves along the plane's heading...
    float StartSplineTangentLength = 50.0f;
    // ...and arrives along the finish point's forward direction.
    float EndSplineTangentLength = 50.0f;
    // Seconds.
    float AirplaneLandingDuration = 3.0f;
    float CameraPositionShiftDuration = 3.0f;
    float CameraRotationShiftDuration = 1.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> FinishVFXs;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
