#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/Motion/SplineSample.h"
#include "game/Scripts/TrackFollower/ITrackFollowerController.h"
#include "game/Scripts/TrackFollower/TrackFollowerData.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// Moves an obstacle's pose along a spline at a constant speed from the start progress to the
// end progress (or the spline's end), offset sideways, then finishes.
//
// Inited -> Playing <-> Paused; Inited or Playing -> Finished; any -> Disposed. Nothing is
// written to the pose until the first step while playing, so a follower made paused leaves
// its obstacle at the authored pose.
class TrackFollowerController final : public ITrackFollowerController {
public:
    // Where a finished follower that is dropped puts its pose.
    static constexpr Engine::Vector3 kOutOfSightPosition{0.0f, -10000.0f, 0.0f};

    // GameException when the data has no spline or its start progress is not in 0..1.
    TrackFollowerController(std::shared_ptr<TransformReference> transformReference,
                            const TrackFollowerData& trackFollowerData);
    ~TrackFollowerController() override = default;

    EState State() const override { return _state; }
    const TrackFollowerData& Data() const { return _trackFollowerData; }
    double CurrentSplinePercent() const { return _currentSplinePercent; }

    // One fixed step (seconds) while Playing: advance by MoveSpeed x dt / length (the length
    // measured at the first step), write the pose, finish at the end progress.
    void Simulate(float deltaTime);
    // Progress back to the start progress; the state is unchanged.
    void ResetSimulation() { _currentSplinePercent = _trackFollowerData.SplinePercentBegin(); }

    // State changes; a refused one raises GameException and changes nothing.
    void Play();
    void Pause();
    void Finish();
    void Dispose() override;

private:
    static void CheckRange(double percent, const char* format);

    std::shared_ptr<TransformReference> _transformReference;
    TrackFollowerData _trackFollowerData;
    Engine::SplineSample _splineSampleCache;
    // The track's table entry at the last sample: the next lookup starts there.
    std::size_t _trackEntry = 0;
    double _currentSplinePercent = 0.0;
    std::optional<float> _trackLengthCache;
    std::optional<float> _moveSpeedCache;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
