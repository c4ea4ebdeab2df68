/*
 * Drives one pose along a spline as a small state machine. The constructor checks the data and
 * sets the start progress; after Play, each Simulate call advances the normalised progress,
 * samples the spline and writes position and rotation. Simulate calls Finish itself once the end
 * is reached. Play, Pause and Finish test the current state first and throw before altering
 * anything.
 */
#include "game/Scripts/TrackFollower/TrackFollowerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/Scripts/AnimatedTransform/StateChangeMessage.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

std::string ToString(ITrackFollowerController::EState state) {
    using EState = ITrackFollowerController::EState;
    switch (state) {
        case EState::NotInited:
            return "NotInited";
        case EState::Inited:
            return "Inited";
        case EState::Playing:
            return "Playing";
        case EState::Paused:
            return "Paused";
        case EState::Finished:
            return "Finished";
        case EState::Disposed:
            return "Disposed";
    }
    // Reached only by a value that matches no enumerator: 9 cast to EState gives "9".
    return std::to_string(static_cast<int>(state));
}

TrackFollowerController::TrackFollowerController(std::shared_ptr<TransformReference> transformReference,
                                                 const TrackFollowerData& trackFollowerData)
    : _transformReference(std::move(transformReference)), _trackFollowerData(trackFollowerData) {
    if (_trackFollowerData.Spline == nullptr) {
        throw GameException("TrackFollowerController needs a spline to follow!");
    }
    // Refused here: a start outside the spline would otherwise fail every fixed step.
    const float begin = _trackFollowerData.SplinePercentBegin();
    // The negated form also refuses NaN, for which both comparisons are false.
    if (!(begin >= 0.0f && begin <= 1.0f)) {
        throw GameException(
            fmt::format("Track follower start progress:'{0}' is not in range of [0, 1]!", begin));
    }
    _currentSplinePercent = begin;
    _state = EState::Inited;
}

// The message arrives as a run-time string, which fmt takes through fmt::runtime; its placeholder
// receives percent. NaN throws as well.
void TrackFollowerController::CheckRange(double percent, const char* format) {
    if (!(percent >= 0.0 && percent <= 1.0)) {
        throw std::out_of_range(fmt::format(fmt::runtime(format), percent));
    }
}

void TrackFollowerController::Simulate(float deltaTime) {
    if (_state != EState::Playing) {
        return;
    }
    CheckRange(_currentSplinePercent, "Current spline percent:'{0}' is not in range of [0, 1]!");
    const Engine::Spline* spline = _trackFollowerData.Spline.Get();
    if (spline == nullptr) {
        return;
    }
    CheckRange(_currentSplinePercent, "Trying to travel follower which was out of range:'{0}'");
    // Measured once, so a later change of the spline's length does not alter the speed. The speed
    // is kept as progress per second: 20 units per second on a 400-unit spline is 0.05.
    if (!_trackLengthCache.has_value()) {
        _trackLengthCache = static_cast<float>(spline->CalculateLength(0.0, 1.0));
        // A spline without length cannot be travelled: the follower stands still.
        _moveSpeedCache =
            *_trackLengthCache > 0.0f ? _trackFollowerData.MoveSpeed / *_trackLengthCache : 0.0f;
    }
    // At 0.05 per second, a step of 0.02 s adds 0.001. The clamp keeps the sample on the spline;
    // with a negative MoveSpeed the progress stops at 0.
    _currentSplinePercent =
        std::clamp(_currentSplinePercent + static_cast<double>(*_moveSpeedCache) * deltaTime, 0.0, 1.0);
    spline->Evaluate(_currentSplinePercent, _splineSampleCache, _trackEntry);

    // The offset follows the sample's right direction, so it turns with the curve instead of
    // staying on a world axis.
    _transformReference->SetPosition(_splineSampleCache.position +
                                     _splineSampleCache.right * _trackFollowerData.SplineOffsetX);
    _transformReference->SetRotation(_splineSampleCache.rotation);

    // Tested after the pose is written, so a follower that stays in place rests at its last
    // sample. The first condition covers an end progress above 1. With a range of 0.5 to 0.2 and a
    // forward speed, the first step already finishes.
    if (_currentSplinePercent >= 1.0 || _currentSplinePercent >= _trackFollowerData.SplinePercentEnd()) {
        Finish();
    }
}

void TrackFollowerController::Play() {
    if (_state != EState::Inited && _state != EState::Paused) {
        throw GameException(StateChangeMessage::Format("Playing", "TrackFollowerController", "Inited",
                                                       "Paused", ToString(_state)));
    }
    _state = EState::Playing;
}

void TrackFollowerController::Pause() {
    if (_state != EState::Inited && _state != EState::Playing) {
        throw GameException(StateChangeMessage::Format("Paused", "TrackFollowerController", "Inited",
                                                       "Playing", ToString(_state)));
    }
    _state = EState::Paused;
}

void TrackFollowerController::Finish() {
    if (_state != EState::Inited && _state != EState::Playing) {
        throw GameException(StateChangeMessage::Format("Finished", "TrackFollowerController", "Inited",
                                                       "Playing", ToString(_state)));
    }
    _state = EState::Finished;
    // Only the pose is moved here; the service drops the controller when it sees the Finished
    // state after the step.
    if (_trackFollowerData.IsDestroyOnFinish && _transformReference != nullptr) {
        _transformReference->SetPosition(kOutOfSightPosition);
    }
}

void TrackFollowerController::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    _state = EState::Disposed;
    // Gives up this follower's share of the pose. Simulate returns early once Disposed, so it does
    // not reach the null pointer.
    _transformReference = nullptr;
}

}  // namespace KalvoraGames::Zelvane
