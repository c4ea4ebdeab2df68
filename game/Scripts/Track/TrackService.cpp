/*
 * Answers questions about the race track by reading the scene's layout through the holder: start
 * points, progress, camera ranges and acceleration zones. InitializeTrack measures the spline and
 * stores its length and width; until then both are 0, so progress reads 0 and generated start
 * points all get x = 0. When the holder or the layout is null, readers fall back to a neutral
 * value such as null, zero or an empty list. Disposal is a state change that the two zone queries
 * check.
 */
#include "game/Scripts/Track/TrackService.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Core/TypeName.h"
#include "engine/Motion/Random.h"
#include "foundation/Base/Runtime/Extensions/ArrayExtension.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZone.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {
// CheckPoints returns a reference, so the case without a layout needs an empty list that outlives
// the call.
const std::vector<CheckPoint> kNoCheckPoints;
}  // namespace

TrackService::TrackService(const std::shared_ptr<SceneAssetsHolder>& sceneAssetsHolder)
    : _sceneAssetsHolder(sceneAssetsHolder) {
    _startPoints.reserve(5);
}

// Null when either the holder or its layout reference yields null; the other readers build their
// fallbacks on this one check.
TrackViewLayout* TrackService::Layout() const {
    SceneAssetsHolder* holder = _sceneAssetsHolder.Get();
    return holder == nullptr ? nullptr : holder->TrackViewLayout.Get();
}

const std::vector<CheckPoint>& TrackService::CheckPoints() const {
    TrackViewLayout* layout = Layout();
    return layout == nullptr ? kNoCheckPoints : layout->CheckPoints;
}

Engine::Spline* TrackService::SplineComponent() const {
    TrackViewLayout* layout = Layout();
    return layout == nullptr ? nullptr : layout->SplineComponent.Get();
}

float TrackService::SoftBorderThickness() const {
    TrackViewLayout* layout = Layout();
    return layout == nullptr ? 0.0f : layout->SoftBorderThickness;
}

float TrackService::SoftBorderLerpFactor() const {
    TrackViewLayout* layout = Layout();
    return layout == nullptr ? 0.0f : layout->SoftBorderLerpFactor;
}

Engine::Component* TrackService::FinishViewLayout() const {
    TrackViewLayout* layout = Layout();
    return layout == nullptr ? nullptr : layout->FinishViewLayout.Get();
}

// Spaces the points evenly across the width, leaving the edges free, then shuffles them so that
// list order does not follow lateral position. With a width of 40 and 3 points, x takes the values
// -10, 0 and 10. Each z is zOffset plus a random draw of its own. A count of 0 or less gives an
// empty list.
std::vector<StartPointData> TrackService::GenerateMovementStartTrackPoints(int pointsCount, float zOffset,
                                                                           Engine::Vector2 zOffsetRandRange) {
    const float width = _trackWidth;
    std::vector<float> xs;
    for (int i = 1; i <= pointsCount; ++i) {
        xs.push_back(width / static_cast<float>(pointsCount + 1) * static_cast<float>(i) - width / 2.0f);
    }
    KalvoraGames::Base::ArrayExtension::Shuffle(xs);
    std::vector<StartPointData> points;
    points.reserve(xs.size());
    for (float x : xs) {
        const float r = Engine::Random::Range(zOffsetRandRange.x, zOffsetRandRange.y);
        points.push_back({false, Engine::Vector3{x, 0.0f, zOffset + r}});
    }
    return points;
}

void TrackService::SetStartPoints(const std::vector<StartPointData>& points) {
    // The copy comes first because points may be the very list GetMovementStartPoints returns;
    // clearing that one would empty the input before it is read.
    std::vector<StartPointData> copy = points;
    _startPoints.clear();
    _startPoints.insert(_startPoints.end(), copy.begin(), copy.end());
}

Engine::Vector3 TrackService::GetPlayerMovementStartPoint() const {
    TrackViewLayout* layout = Layout();
    Engine::Transform* spawn = layout == nullptr ? nullptr : layout->PlayerSpawnPoint.Get();
    return spawn == nullptr ? Engine::Vector3::zero() : spawn->position();
}

Engine::Quaternion TrackService::GetPlayerStartRotation() const {
    TrackViewLayout* layout = Layout();
    Engine::Transform* spawn = layout == nullptr ? nullptr : layout->PlayerSpawnPoint.Get();
    return spawn == nullptr ? Engine::Quaternion::identity() : spawn->rotation();
}

// Converts a world position into the local frame of TrackStartPoint. The zero returned without
// that transform looks the same as a point at its origin; only the log tells them apart.
Engine::Vector3 TrackService::WorldPointToTrackPoint(const Engine::Vector3& point) const {
    TrackViewLayout* layout = Layout();
    Engine::Transform* start = layout == nullptr ? nullptr : layout->TrackStartPoint.Get();
    if (start == nullptr) {
        Log::Error("[" + Engine::ShortTypeName<TrackService>() + "] there is no 'TrackStartPoint'");
        return Engine::Vector3::zero();
    }
    return start->InverseTransformPoint(point);
}

double TrackService::GetTrackProgress(float traveled) const {
    // Before the length is known every distance is at the start.
    if (!(_trackLength > 0.0)) {
        return 0.0;
    }
    // The clamp makes a distance behind the start read 0 and an overshoot read 1: with a length of
    // 2000, 500 gives 0.25 and 2500 gives 1.
    return std::clamp(static_cast<double>(traveled) / _trackLength, 0.0, 1.0);
}

bool TrackService::IsCameraTrackNormalZone(double distanceNormalized) const {
    if (_state == EState::Disposed) {
        return false;
    }
    TrackViewLayout* layout = Layout();
    if (layout == nullptr) {
        return false;
    }
    for (const auto& part : layout->CameraTrackNormalParts) {
        // Both ends are exclusive: for a range of 0.2 to 0.4, exactly 0.2 is outside, and a value
        // where two ranges meet belongs to neither.
        if (part.x < distanceNormalized && distanceNormalized < part.y) {
            return true;
        }
    }
    return false;
}

// Where zones overlap, the first in list order wins. The returned pointer leads into the layout's
// own vector, so it holds only while that list is left unchanged; on false it is null.
bool TrackService::TryGetInsideAccelerationZone(double distanceNormalized,
                                                const AccelerationZoneSerializedTableConfig*& zone) const {
    zone = nullptr;
    if (_state == EState::Disposed) {
        return false;
    }
    TrackViewLayout* layout = Layout();
    if (layout == nullptr) {
        return false;
    }
    for (const auto& candidate : layout->AccelerationPartsSerialized) {
        if (candidate.TrackPart.x < distanceNormalized && distanceNormalized < candidate.TrackPart.y) {
            zone = &candidate;
            return true;
        }
    }
    return false;
}

Engine::Task<> TrackService::InitializeTrack(const ConfigTables::TrackConfig* trackConfig) {
    static_cast<void>(trackConfig);
    Engine::Spline* spline = SplineComponent();
    if (spline == nullptr) {
        Log::Error("The track layout has no spline; the track length and width stay 0");
        co_return;
    }
    _trackLength = spline->CalculateLength(0.0, 1.0);
    Engine::SplineSample sample;
    spline->Evaluate(0.0, sample);
    _trackWidth = sample.size;
    spline->Rebuild();
    const auto& zones = Layout()->AccelerationPartsSerialized;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        // This only reports: an invalid zone stays in the list, and TryGetInsideAccelerationZone
        // still returns it.
        if (const char* problem = AccelerationZone::FindInvalidDuration(zones[i])) {
            Log::Error(fmt::format("Acceleration zone {0} ({1}..{2}, row '{3}') will be refused: {4}", i,
                                   zones[i].TrackPart.x, zones[i].TrackPart.y,
                                   zones[i].TableConfigSelector().AccelerationZoneTableConfigId.ToString(),
                                   problem));
        }
    }
}

}  // namespace KalvoraGames::Zelvane
