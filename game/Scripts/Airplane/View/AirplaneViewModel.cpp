/*
 * Reads a plane's drawn pose from its logic on each call and keeps no copy, so callers get the
 * logic's current interpolation.
 */
#include "game/Scripts/Airplane/View/AirplaneViewModel.h"

namespace KalvoraGames::Zelvane {

AirplaneViewModel::AirplaneViewModel(std::shared_ptr<IAirplaneLogic> airplaneLogic)
    : _airplaneLogic(std::move(airplaneLogic)) {}

Engine::Vector3 AirplaneViewModel::Position() const {
    const auto pose = _airplaneLogic == nullptr ? nullptr : _airplaneLogic->InterpolatedTransformReference();
    // The fallback covers both a missing logic and a logic that returns no pose.
    return pose == nullptr ? Engine::Vector3{10000.0f, 10000.0f, 10000.0f} : pose->Position();
}

Engine::Quaternion AirplaneViewModel::Rotation() const {
    const auto pose = _airplaneLogic == nullptr ? nullptr : _airplaneLogic->InterpolatedTransformReference();
    return pose == nullptr ? Engine::Quaternion::identity() : pose->Rotation();
}

}  // namespace KalvoraGames::Zelvane
