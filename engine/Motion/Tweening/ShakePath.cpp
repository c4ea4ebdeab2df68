/*
 * Works out the corner points of a shake once and reads them back by interpolation. The
 * constructor draws a direction for each step but the last, near the reverse of the one before,
 * and scales it by strength and decay. Evaluate finds the step that a fraction falls in and
 * follows the straight line between its ends, drawing nothing at random.
 */
#include "engine/Motion/Tweening/ShakePath.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Quaternion.h"
#include "engine/Motion/Random.h"

namespace Engine::Tweening {

namespace {

Vector3 RandomDirection(bool planar) {
    if (planar) {
        const float angle = Random::Range(0.0f, 360.0f);
        return Quaternion::AngleAxis(angle, Vector3::forward()) * Vector3::right();
    }
    return Random::onUnitSphere();
}

// The reverse of the previous direction, turned by up to maxAngle degrees.
Vector3 NextDirection(const Vector3& previous, float maxAngle, bool planar) {
    const Vector3 back = -previous;
    const float angle = Random::Range(-maxAngle, maxAngle);
    Vector3 axis = Vector3::forward();
    if (!planar) {
        // The cross product gives an axis at right angles to back, so the turn opens the full
        // angle. A random vector almost parallel to back gives nearly zero length, hence the
        // fallbacks to up and then right.
        axis = Vector3::Cross(back, RandomDirection(false));
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(back, Vector3::up());
        }
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::right();
        }
        axis = axis.normalized();
    }
    return Quaternion::AngleAxis(angle, axis) * back;
}

}  // namespace

ShakePath::ShakePath(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                     ShakeRandomnessMode mode, bool planar) {
    // Two steps are the least, one offset and the return, which also keeps steps - 1 above zero
    // for the decay.
    const int steps =
        std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    const float maxAngle =
        std::clamp(randomness, 0.0f, 180.0f) * (mode == ShakeRandomnessMode::Harmonic ? 0.25f : 1.0f);
    _points.reserve(static_cast<std::size_t>(steps));
    Vector3 direction = RandomDirection(planar);
    for (int i = 0; i < steps - 1; ++i) {
        if (i > 0) {
            direction = NextDirection(direction, maxAngle, planar);
        }
        // With 5 steps the decay runs 1, 0.75, 0.5, 0.25 before the closing zero.
        const float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps - 1) : 1.0f;
        Vector3 offset = Vector3::Scale(direction, strength) * decay;
        if (planar) {
            offset.z = 0.0f;
        }
        _points.push_back(offset);
    }
    _points.push_back(Vector3::zero());
}

Vector3 ShakePath::Evaluate(float fraction) const {
    if (_points.empty()) {
        return Vector3::zero();
    }
    const float steps = static_cast<float>(_points.size());
    const float scaled = std::clamp(fraction, 0.0f, 1.0f) * steps;
    // With 5 points, fraction 0.5 scales to 2.5: halfway from point 1 to point 2. Fraction 1
    // scales to 5, so the index is held at 4.
    const int index = std::min(static_cast<int>(scaled), static_cast<int>(_points.size()) - 1);
    const Vector3 from = index == 0 ? Vector3::zero() : _points[static_cast<std::size_t>(index - 1)];
    const Vector3& to = _points[static_cast<std::size_t>(index)];
    return Vector3::LerpUnclamped(from, to, std::min(1.0f, scaled - static_cast<float>(index)));
}

}  // namespace Engine::Tweening
