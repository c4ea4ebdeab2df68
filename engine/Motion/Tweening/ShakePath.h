#pragma once

#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Motion/Tweening/ShakeRandomnessMode.h"

namespace Engine::Tweening {

// The offsets a shake passes through. A shake of `duration` seconds makes
// max(2, round(vibrato * duration)) equal steps; each step ends at an offset of the given
// strength per axis (shrinking linearly to zero over the run when fadeOut is set) in a
// direction picked by the randomness mode, and the last step returns to zero. Offsets are
// drawn from Engine::Random when the shake is made, so a seeded run repeats exactly.
class ShakePath {
public:
    ShakePath() = default;
    ShakePath(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
              ShakeRandomnessMode mode, bool planar);

    // The offset at a fraction (0..1) of the shake: straight lines between the step offsets.
    Vector3 Evaluate(float fraction) const;

    const std::vector<Vector3>& points() const noexcept { return _points; }

private:
    std::vector<Vector3> _points;
};

}  // namespace Engine::Tweening
