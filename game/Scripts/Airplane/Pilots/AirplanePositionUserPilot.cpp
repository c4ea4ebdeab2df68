/*
 * Turns the player's chosen place across the track into steering for the plane. A yaw request
 * compares that place with the plane's own, as fractions of the track width, and eases the gap,
 * while acceleration passes straight from the input. Both give 0 while the input has nothing to
 * report.
 */
#include "game/Scripts/Airplane/Pilots/AirplanePositionUserPilot.h"

#include <cmath>
#include <utility>

#include "engine/Math/Mathf.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Track/ITrackService.h"

namespace KalvoraGames::Zelvane {

namespace {

// Maps 0 to 0 and 1 to 1, rising fastest near 0: 0.1 gives 1 - 0.9^3 = 0.271, and 0.5 gives 0.875.
float EaseOutCubic(float value) {
    const float v = value - 1.0f;
    return v * v * v + 1.0f;
}

}  // namespace

AirplanePositionUserPilot::AirplanePositionUserPilot(std::shared_ptr<IAirplanePositionUserInput> input)
    : _input(std::move(input)),
      _movementModifiersAffector(std::make_shared<DefaultMovementModifiersAffector>()) {}

const std::string& AirplanePositionUserPilot::DebugName() const {
    static const std::string kName = "UserPositionPilot";
    return kName;
}

float AirplanePositionUserPilot::GetAcceleration() {
    return _input != nullptr && _input->HasInput() ? _input->GetAcceleration() : 0.0f;
}

float AirplanePositionUserPilot::GetYaw() {
    if (_input == nullptr || !_input->HasInput()) {
        return 0.0f;
    }
    const auto airplane = CurrentAirplane();
    const auto track = TrackService();
    const auto physics = airplane == nullptr ? nullptr : airplane->PhysicsController();
    if (track == nullptr || physics == nullptr) {
        return 0.0f;
    }
    // The plane's place across the track: 0 at the left edge, 0.5 on the centre line.
    const float halfWidth = track->TrackWidth() / 2.0f;
    // The equality holds only for a zero width and avoids dividing by zero. With width 10 and
    // strafe 2.5 the place is 7.5 / 10 = 0.75; an input at 0.5 then gives a yaw of about -0.58.
    const float current = halfWidth == -halfWidth
                              ? 0.0f
                              : Engine::Mathf::Clamp01((physics->Strafe() + halfWidth) / (2.0f * halfWidth));
    const float difference = _input->GetPosition() - current;
    const float yaw = EaseOutCubic(std::abs(difference));
    return difference < 0.0f ? -yaw : yaw;
}

}  // namespace KalvoraGames::Zelvane
