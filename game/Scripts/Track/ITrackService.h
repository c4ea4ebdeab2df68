#pragma once

#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/Spline.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Config/TrackConfig.h"
#include "game/Scripts/Track/CheckPoint.h"
#include "game/Scripts/Track/StartPointData.h"
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneSerializedTableConfig.h"

namespace KalvoraGames::Zelvane {

// The level's race track as numbers: length, width, progress of a distance, zones, the
// start grid and the track's start frame. Progress is normalised (0 start, 1 end);
// distances are world units along the spline.
class ITrackService {
public:
    virtual ~ITrackService() = default;

    // The layout's checkpoints, authoring order.
    virtual const std::vector<CheckPoint>& CheckPoints() const = 0;
    // The layout's spline; null when the layout has none.
    virtual Engine::Spline* SplineComponent() const = 0;
    // 0 until InitializeTrack.
    virtual double TrackLength() const = 0;
    // 0 until InitializeTrack.
    virtual float TrackWidth() const = 0;
    virtual float SoftBorderThickness() const = 0;
    virtual float SoftBorderLerpFactor() const = 0;
    // The layout's finish layout component; null when there is none.
    virtual Engine::Component* FinishViewLayout() const = 0;
    // pointsCount grid points across the current width in random order, each with
    // z = zOffset + a random value in [range.x, range.y]. Random values are drawn anew on
    // every call.
    virtual std::vector<StartPointData> GenerateMovementStartTrackPoints(
        int pointsCount, float zOffset, Engine::Vector2 zOffsetRandRange) = 0;
    virtual void SetStartPoints(const std::vector<StartPointData>& points) = 0;
    virtual const std::vector<StartPointData>& GetMovementStartPoints() const = 0;
    virtual Engine::Vector3 GetPlayerMovementStartPoint() const = 0;
    virtual Engine::Quaternion GetPlayerStartRotation() const = 0;
    // The point in the track's start frame; zero (logged) without a start point.
    virtual Engine::Vector3 WorldPointToTrackPoint(const Engine::Vector3& point) const = 0;
    // traveled / TrackLength clamped to 0..1 (0 while the length is not known).
    virtual double GetTrackProgress(float traveled) const = 0;
    // Some normal part (x, y) has x < d < y.
    virtual bool IsCameraTrackNormalZone(double distanceNormalized) const = 0;
    // The first authored zone whose part (x, y) has x < d < y; false (zone null) when none
    // or after disposal.
    virtual bool TryGetInsideAccelerationZone(double distanceNormalized,
                                              const AccelerationZoneSerializedTableConfig*& zone) const = 0;
    // Reads length and width from the spline; already complete. The row is not read.
    virtual Engine::Task<> InitializeTrack(const ConfigTables::TrackConfig* trackConfig) = 0;
};

}  // namespace KalvoraGames::Zelvane
