#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Motion/Tweening/ShakeRandomnessMode.h"
#include "engine/Scene/Component.h"
#include "foundation/Utilities/Tweening/AmbientTweens.h"

namespace Utilities::Tweening {

// Continuous shakes of the object's local position, rotation and scale, in that order:
// each with its duration (seconds), strength, vibrato and randomness mode, randomness 90
// degrees, no snapping, no fade-out, endless restarting loops, linear easing; all linked
// to the object.
class Shaker final : public ::Engine::Component {
public:
    float positionDuration = 5.0f;
    float rotationDuration = 5.0f;
    float scaleDuration = 5.0f;
    ::Engine::Vector3 positionStrength{1.0f, 1.0f, 1.0f};
    ::Engine::Vector3 rotationStrength{1.0f, 1.0f, 1.0f};
    ::Engine::Vector3 scaleStrength{1.0f, 1.0f, 1.0f};
    int positionVibrato = 10;
    int rotationVibrato = 10;
    int scaleVibrato = 10;
    ::Engine::Tweening::ShakeRandomnessMode positionRandomnessMode =
        ::Engine::Tweening::ShakeRandomnessMode::Full;
    ::Engine::Tweening::ShakeRandomnessMode rotationRandomnessMode =
        ::Engine::Tweening::ShakeRandomnessMode::Full;
    ::Engine::Tweening::ShakeRandomnessMode scaleRandomnessMode =
        ::Engine::Tweening::ShakeRandomnessMode::Full;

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
