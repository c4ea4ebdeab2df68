#pragma once

#include "engine/Scene/Component.h"
#include "foundation/Utilities/Numbers/Range/RangeFloat.h"
#include "foundation/Utilities/Numbers/Range/RangeVector3.h"
#include "foundation/Utilities/Tweening/AmbientTweens.h"

namespace Utilities::Tweening {

// A slow random drift of the object's local position and rotation, built when the object
// is created: each axis swings around where it started by a drawn strength (half each way)
// with its own drawn period, endless, in-out sine. Durations in seconds, rotation strengths
// in degrees. The tweens are linked to the object; they play while the component is enabled.
class Floater final : public ::Engine::Component {
public:
    Numbers::Range::RangeFloat positionDuration{1.0f, 1.0f};
    Numbers::Range::RangeVector3 positionStrength{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}};
    Numbers::Range::RangeFloat rotationDuration{1.0f, 1.0f};
    Numbers::Range::RangeVector3 rotationStrength{{10.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 10.0f}};

    const AmbientTweens& tweens() const { return _tweens; }

    void Visit(::Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override { _tweens.PlayAll(); }
    void OnDisable() override { _tweens.PauseAll(); }
    void OnDestroy() override { _tweens.Forget(); }

private:
    AmbientTweens _tweens;
};

}  // namespace Utilities::Tweening
