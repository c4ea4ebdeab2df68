#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Motion/Spline.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Track/CheckPoint.h"
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneSerializedTableConfig.h"

namespace KalvoraGames::Zelvane {

// The authored race track of a level scene. Progress ranges are normalised along the
// spline (0 start, 1 end); lengths in world units.
class TrackViewLayout final : public Engine::Component {
public:
    // Radius of the chase camera's normal mode (units).
    static constexpr float NormalRadius = 50.0f;

    // The player's start position and rotation (world).
    Engine::Ref<Engine::Transform> PlayerSpawnPoint;
    // Origin of the track's start frame.
    Engine::Ref<Engine::Transform> TrackStartPoint;
    // The race line: its length is the track length, its first sample's size the width.
    Engine::Ref<Engine::Spline> SplineComponent;
    // The finish layout (a FinishViewLayout component).
    Engine::Ref<Engine::Component> FinishViewLayout;
    // Ranges (x start, y end) in which the chase camera works in its normal mode.
    std::vector<Engine::Vector2> CameraTrackNormalParts;
    std::vector<AccelerationZoneSerializedTableConfig> AccelerationPartsSerialized;
    // In authoring order.
    std::vector<CheckPoint> CheckPoints;
    // Width of the soft border band inside each track edge (units).
    float SoftBorderThickness = 20.0f;
    // Strength of the soft-border braking (per second).
    float SoftBorderLerpFactor = 50.0f;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
