/*
 * Declares a track service that mixes live reads of the scene layout with values kept in the
 * object: the start points, and the length and width measured by InitializeTrack. That task has to
 * run before length, width or progress mean anything. Generated start points are handed back to
 * the caller and become the stored ones only through SetStartPoints.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/Track/SceneAssetsHolder.h"

namespace KalvoraGames::Zelvane {

// The track service of a level scope over the scene's layout; every layout read goes to
// the holder at call time.
class TrackService final : public ITrackService, public virtual KalvoraGames::IDisposable {
public:
    // A new service is Initialized at once, so that state does not tell whether InitializeTrack
    // has run.
    enum class EState { NotInitialized = 0, Initialized = 1, Disposed = 2 };

    using Inject = Engine::DI::Deps<SceneAssetsHolder>;

    explicit TrackService(const std::shared_ptr<SceneAssetsHolder>& sceneAssetsHolder);

    EState State() const { return _state; }

    // The reference leads into the layout itself, or to a shared empty list when there is no
    // layout.
    const std::vector<CheckPoint>& CheckPoints() const override;
    Engine::Spline* SplineComponent() const override;
    double TrackLength() const override { return _trackLength; }
    float TrackWidth() const override { return _trackWidth; }
    float SoftBorderThickness() const override;
    float SoftBorderLerpFactor() const override;
    Engine::Component* FinishViewLayout() const override;
    Engine::Component* GetFinishViewLayout() const { return FinishViewLayout(); }
    std::vector<StartPointData> GenerateMovementStartTrackPoints(int pointsCount, float zOffset,
                                                                 Engine::Vector2 zOffsetRandRange) override;
    void SetStartPoints(const std::vector<StartPointData>& points) override;
    // A reference to the stored list, whose contents the next SetStartPoints replaces in place.
    const std::vector<StartPointData>& GetMovementStartPoints() const override { return _startPoints; }
    Engine::Vector3 GetPlayerMovementStartPoint() const override;
    Engine::Quaternion GetPlayerStartRotation() const override;
    Engine::Vector3 WorldPointToTrackPoint(const Engine::Vector3& point) const override;
    double GetTrackProgress(float traveled) const override;
    bool IsCameraTrackNormalZone(double distanceNormalized) const override;
    bool TryGetInsideAccelerationZone(double distanceNormalized,
                                      const AccelerationZoneSerializedTableConfig*& zone) const override;
    // Also reports every authored acceleration zone with a duration of 0 or less (such a
    // zone is refused by the planes).
    Engine::Task<> InitializeTrack(const ConfigTables::TrackConfig* trackConfig) override;

    // Length, width and start points keep their values; the camera and acceleration zone queries
    // answer false from here on.
    void Dispose() override { _state = EState::Disposed; }

private:
    TrackViewLayout* Layout() const;

    Engine::Ref<SceneAssetsHolder> _sceneAssetsHolder;
    std::vector<StartPointData> _startPoints;
    EState _state = EState::Initialized;
    // Stays 0 until InitializeTrack finds a spline; GetTrackProgress takes 0 to mean that the
    // length is not known yet.
    double _trackLength = 0.0;
    float _trackWidth = 0.0f;
};

}  // namespace KalvoraGames::Zelvane
