#pragma once

#include "engine/Math/Vector3.h"
#include "foundation/Utilities/Tweening/ShakerBase.h"

namespace Utilities::Tweening {

// Continuous shakes of the object's local position, rotation and scale, in that order:
// each with its duration (seconds), strength, vibrato and randomness mode, randomness 90
// degrees, no snapping, no fade-out, endless restarting loops, linear easing; all linked
// to the object.
class Shaker final : public ShakerBase<::Engine::Vector3> {
protected:
    void Awake() override;
};

}  // namespace Utilities::Tweening
