/*
 * Answers length, position and projection queries on a curve whose control points are stored in
 * local space. The queries go through Data(), which converts the points to world space and builds
 * the sampled geometry only when an edit or a changed pose has made it stale. The setters and
 * Visit just mark the cache dirty, so several edits in a row cost a single build at the next
 * query.
 */
#include "engine/Motion/Spline.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void Spline::SetPoints(std::vector<SplinePoint> points) {
    _points = std::move(points);
    _dirty = true;
}

void Spline::SetClosed(bool closed) {
    _closed = closed;
    _dirty = true;
}

void Spline::SetSamplesPerSegment(int samples) {
    _samplesPerSegment = std::max(1, samples);
    _dirty = true;
}

void Spline::Rebuild() {
    // Setting the flag defeats both early returns in Data(), so the build happens even when the
    // pose has not changed.
    _dirty = true;
    Data();
}

// Returns the cached geometry after two checks, the cheap stamp first and then the pose itself.
// The reference points at the member, so a later rebuild changes what it shows. Being const does
// not make it read-only: it writes the mutable cache, so one spline must not be queried from two
// threads at once.
const SplineData& Spline::Data() const {
    const bool attached = isAttached();
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
    if (attached) {
        const Transform& t = transform();
        // An unchanged stamp is the pose the last query compared: the same answer again.
        const std::uint64_t stamp = t.changeStamp();
        if (!_dirty && stamp == _checkedStamp) {
            return _data;
        }
        _checkedStamp = stamp;
        position = t.position();
        rotation = t.rotation();
        scale = t.lossyScale();
    } else {
        // Without an object the local points serve as world points under an identity pose.
        // Clearing the stamp drops the record of any earlier transform.
        _checkedStamp = 0;
    }
    // Reached when the stamp moved or there is no object. A transform that moved and came back to
    // the built pose still needs no rebuild. The first query always builds, because _dirty starts
    // true.
    if (!_dirty && position == _builtPosition && rotation == _builtRotation && scale == _builtScale) {
        return _data;
    }
    _worldPoints.resize(_points.size());
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const SplinePoint& local = _points[i];
        SplinePoint& world = _worldPoints[i];
        world.position = attached ? transform().TransformPoint(local.position) : local.position;
        world.up = attached ? transform().TransformDirection(local.up) : local.up;
        world.size = local.size;
    }
    _data.Build(_worldPoints, _closed, _samplesPerSegment);
    _builtPosition = position;
    _builtRotation = rotation;
    _builtScale = scale;
    _dirty = false;
    return _data;
}

double Spline::Length() const {
    return Data().Length();
}

double Spline::CalculateLength(double from, double to) const {
    return Data().CalculateLength(from, to);
}

int Spline::SampleCount() const {
    return Data().SampleCount();
}

void Spline::Evaluate(double percent, SplineSample& out) const {
    Data().Evaluate(percent, out);
}

void Spline::Evaluate(double percent, SplineSample& out, std::size_t& near) const {
    Data().Evaluate(percent, out, near);
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample sample;
    Data().Evaluate(percent, sample);
    return sample;
}

Vector3 Spline::EvaluatePosition(double percent) const {
    return Data().EvaluatePosition(percent);
}

double Spline::Project(const Vector3& point, SplineSample& out) const {
    return Data().Project(point, out);
}

double Spline::Project(const Vector3& point) const {
    SplineSample sample;
    return Data().Project(point, sample);
}

double Spline::Travel(double fromPercent, double distance, double* moved) const {
    return Data().Travel(fromPercent, distance, moved);
}

void Spline::Visit(FieldVisitor& visitor) {
    visitor("points", _points);
    visitor("closed", _closed);
    visitor("samplesPerSegment", _samplesPerSegment);
    if (_points.size() < 2) {
        // One point or none has no length: a race along it would end at once.
        visitor.Refuse("points",
                       "a spline needs at least two points, found " + std::to_string(_points.size()));
    }
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // sizes.
        if (!(_points[i].size > 0.0f)) {
            const std::string field = "points[" + std::to_string(i) + "].size";
            visitor.Refuse(field.c_str(), fmt::format("expected a size above 0, found {}", _points[i].size));
        }
    }
    // The visitor accesses the field directly, bypassing SetSamplesPerSegment, so its lower limit
    // is applied again here.
    _samplesPerSegment = std::max(1, _samplesPerSegment);
    _dirty = true;
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Spline)
