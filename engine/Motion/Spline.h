#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/SplineData.h"
#include "engine/Motion/SplinePoint.h"
#include "engine/Motion/SplineSample.h"
#include "engine/Scene/Component.h"

namespace Engine {

// A spline component: authored control points in the object's local space, evaluated in world
// space (the points go through the object's transform; sizes are not scaled). The geometry is
// described by SplineData: a centripetal Catmull-Rom curve with a table of arc lengths, so
// normalised positions are by length.
//
// The table is rebuilt when the points, the closed flag or the sample count change, and when
// the object's world pose or scale has changed since the last build (checked by every query,
// which compares the pose only when the transform's change stamp has moved); Rebuild() does it
// at once.
//
// Authored as {"points": [{"position": [x, y, z], "size": 1, "up": [0, 1, 0]}, ...],
//              "closed": false, "samplesPerSegment": 16}.
class Spline final : public Component {
public:
    Spline() = default;

    const std::vector<SplinePoint>& points() const noexcept { return _points; }
    void SetPoints(std::vector<SplinePoint> points);
    bool closed() const noexcept { return _closed; }
    void SetClosed(bool closed);
    int samplesPerSegment() const noexcept { return _samplesPerSegment; }
    // Values below 1 count as 1.
    void SetSamplesPerSegment(int samples);

    // Recomputes the distance table now.
    void Rebuild();

    // World units.
    double Length() const;
    double CalculateLength(double from = 0.0, double to = 1.0) const;
    int SampleCount() const;

    void Evaluate(double percent, SplineSample& out) const;
    SplineSample Evaluate(double percent) const;
    // See SplineData::Evaluate with a table entry to start from.
    void Evaluate(double percent, SplineSample& out, std::size_t& near) const;
    Vector3 EvaluatePosition(double percent) const;
    // The normalised position nearest to a world point; `out` gets the sample there.
    double Project(const Vector3& point, SplineSample& out) const;
    double Project(const Vector3& point) const;
    // See SplineData::Travel; distances in world units.
    double Travel(double fromPercent, double distance, double* moved = nullptr) const;

    void Visit(FieldVisitor& visitor) override;

private:
    const SplineData& Data() const;

    std::vector<SplinePoint> _points;
    bool _closed = false;
    int _samplesPerSegment = SplineData::kDefaultSamplesPerSegment;

    // World-space geometry, rebuilt on demand.
    mutable SplineData _data;
    mutable std::vector<SplinePoint> _worldPoints;
    mutable bool _dirty = true;
    mutable Vector3 _builtPosition;
    mutable Quaternion _builtRotation;
    mutable Vector3 _builtScale;
    // The transform's change stamp at the last query that compared its pose (0: none yet).
    mutable std::uint64_t _checkedStamp = 0;
};

}  // namespace Engine
