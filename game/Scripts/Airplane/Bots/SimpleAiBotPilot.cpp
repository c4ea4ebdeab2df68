/*
 * Flies a bot on noise inputs and scales its max speed by three weights. Each update computes
 * target weights from the lead over the user's plane, the track progress and a random draw, then
 * brings the current weights toward them. The acceleration getter and the modifier hook read the
 * current weights, so they reflect the last update. Noise time is the sum of the update steps, so
 * the inputs stand still while no update runs.
 */
#include "game/Scripts/Airplane/Bots/SimpleAiBotPilot.h"

#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Math/Mathf.h"
#include "engine/Motion/Noise.h"
#include "engine/Motion/Random.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Airplane/Modifiers/MovementPhysicsModifiers.h"
#include "game/Scripts/Track/ITrackService.h"

namespace KalvoraGames::Zelvane {

namespace {

float Noise1D(double input) {
    return Engine::Noise::PerlinNoise(static_cast<float>(input), 0.0f);
}

// A plane without a physics controller counts as being at distance 0.
float TraveledDistanceOf(const IAirplaneLogic& airplane) {
    const auto physics = airplane.PhysicsController();
    return physics == nullptr ? 0.0f : physics->TraveledDistance();
}

}  // namespace

SimpleAiBotPilot::SimpleAiBotPilot(std::shared_ptr<const SimpleAiBotConfig> config, int id)
    : _config(std::move(config)),
      _yawSeed(Engine::Random::Range(-100.0f, 100.0f)),
      _yawNoiseFactor(Engine::Random::Range(0.1f, 1.0f)),
      _accelerationSeed(Engine::Random::Range(-100.0f, 100.0f)),
      _id(id),
      _debugName("SimpleAiBotPilot " + std::to_string(id)) {
    // Tests the member because the parameter has been moved from. The other methods dereference
    // _config without a check and rely on this one.
    if (_config == nullptr) {
        throw Engine::ArgumentException("SimpleAiBotPilot needs its SimpleAiBotConfig (got none)");
    }
}

std::shared_ptr<IMovementModifiersAffector> SimpleAiBotPilot::MovementModifiersAffector() const {
    // lock() yields null where shared_from_this() would throw for a pilot no shared_ptr owns. The
    // cast is needed because a const method gets a pointer to const.
    return std::const_pointer_cast<SimpleAiBotPilot>(weak_from_this().lock());
}

float SimpleAiBotPilot::GetYaw() {
    const auto& range = _config->YawMinMax;
    return Engine::Mathf::Lerp(range.x, range.y,
                               Engine::Mathf::Clamp01(Noise1D(GetNoiseInput(_yawSeed, _yawNoiseFactor))));
}

float SimpleAiBotPilot::GetAcceleration() {
    const auto& range = _config->AccelerationMinMax;
    return Engine::Mathf::Lerp(
        range.x, range.y,
        Engine::Mathf::Clamp01(Noise1D(GetNoiseInput(_accelerationSeed, _currentWeights.W3Noise))));
}

void SimpleAiBotPilot::AffectModifiers(MovementPhysicsModifiers& modifiers) {
    // Weights 1.2, 1.0 and 1.1 add 0.32; three ones add 0.
    modifiers.AddToModifier_MaxSpeed(_currentWeights.ToMultiplyFactor());
}

// Not a pure query: it stores the player offset and may restart the W3 timer. The redrawn W3
// survives only if the caller stores it, as UpdateCurrentWeights does.
SimpleAiBotPilot::Weights SimpleAiBotPilot::CalculateTargetWeights() {
    const auto airplaneService = AirplaneService();
    const auto user = airplaneService == nullptr ? nullptr : airplaneService->UserPlayer();
    const auto own = CurrentAirplane();
    if (user == nullptr || own == nullptr) {
        return Weights::One();
    }

    const float ownDistance = TraveledDistanceOf(*own);
    _playerOffset = ownDistance - TraveledDistanceOf(*user);

    // Offsets up to the middle of the normaliser give 0, its far end and beyond give 1.
    const auto& normalizer = _config->PlayerOffsetNormalizer;
    const float middle = (normalizer.x + normalizer.y) / 2.0f;
    const float halfRange = (normalizer.y - normalizer.x) / 2.0f;
    // With a normaliser of -100..300 the middle is 100 and the half range 200, so a lead of 200
    // gives 0.5. A zero half range would divide by zero, so it becomes a step at the middle.
    const float proximity = halfRange == 0.0f ? (_playerOffset > middle ? 1.0f : 0.0f)
                                              : Engine::Mathf::Clamp01((_playerOffset - middle) / halfRange);

    const auto track = TrackService();
    const float progress = track == nullptr ? 0.0f : static_cast<float>(track->GetTrackProgress(ownDistance));

    float noise = _currentWeights.W3Noise;
    // The timer is advanced after this test, and the test is strict: with a delay of 2 and steps
    // of 0.5, the sixth update is the first to redraw. Until then W3 keeps its starting value of
    // 1.
    if (_w3NoiseLastUpdateTime > _config->RandomNoiseWeightChangeDelay) {
        noise = Engine::Random::Range(_config->RandomNoiseWeightLimits.x, _config->RandomNoiseWeightLimits.y);
        _w3NoiseLastUpdateTime = 0.0f;
    }

    return {_config->PlayerProximityWeightCurve.Evaluate(proximity),
            _config->TrackProgressWeightCurve.Evaluate(progress), noise};
}

void SimpleAiBotPilot::UpdateCurrentWeights(float deltaTime) {
    const Weights target = CalculateTargetWeights();
    _totalElapsedTime += deltaTime;
    // The rate caps the change per step: 0.5 per second over a step of 0.02 moves the weight by at
    // most 0.01. A rate of 0 holds it at 1.
    _currentWeights.W1Proximity =
        Engine::Mathf::MoveTowards(_currentWeights.W1Proximity, target.W1Proximity,
                                   _config->PlayerProximityWeightChangeRate * deltaTime);
    _currentWeights.W2Finishing = Engine::Mathf::MoveTowards(
        _currentWeights.W2Finishing, target.W2Finishing, _config->TrackProgressWeightChangeRate * deltaTime);
    // W3 has no rate limit and takes its target at once. When the user plane is gone it jumps to
    // 1, while W1 and W2 drift there at their own rates.
    _currentWeights.W3Noise = target.W3Noise;
    _w3NoiseLastUpdateTime += deltaTime;
}

}  // namespace KalvoraGames::Zelvane
