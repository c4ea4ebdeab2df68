#pragma once

#include "engine/Scene/Component.h"
#include "foundation/Utilities/Numbers/Range/RangeFloat.h"
#include "foundation/Utilities/Numbers/Range/RangeVector2.h"
#include "foundation/Utilities/Tweening/AmbientTweens.h"

namespace Utilities::Tweening {

// Floater for a UI rectangle: its anchored position (UI units) drifts on x and y, and its
// rotation about z (degrees). Needs a RectTransform on the same object.
class FloaterUI final : public ::Engine::Component {
public:
    Numbers::Range::RangeFloat positionDuration{1.0f, 1.0f};
    Numbers::Range::RangeVector2 positionStrength{{10.0f, 10.0f}, {10.0f, 10.0f}};
    Numbers::Range::RangeFloat rotationDuration{1.0f, 1.0f};
    Numbers::Range::RangeFloat rotationStrength{10.0f, 10.0f};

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
