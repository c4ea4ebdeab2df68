#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Motion/Tweening/ShakeRandomnessMode.h"
#include "engine/Scene/Component.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Tweening/AmbientTweens.h"

namespace Utilities::Tweening {

// The authored shake settings and the tween lifetime that Shaker and ShakerUI share; the
// position strength is a TPositionStrength (one component per shaken axis). The derived
// component builds its tweens in Awake; they play while it is enabled and are forgotten
// when it is destroyed.
template <class TPositionStrength>
class ShakerBase : public ::Engine::Component {
public:
    float positionDuration = 5.0f;
    float rotationDuration = 5.0f;
    float scaleDuration = 5.0f;
    TPositionStrength positionStrength = TPositionStrength::one();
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

    void Visit(::Engine::FieldVisitor& visitor) override {
        visitor("positionDuration", positionDuration);
        visitor("rotationDuration", rotationDuration);
        visitor("scaleDuration", scaleDuration);
        visitor("positionStrength", positionStrength);
        visitor("rotationStrength", rotationStrength);
        visitor("scaleStrength", scaleStrength);
        visitor("positionVibrato", positionVibrato);
        visitor("rotationVibrato", rotationVibrato);
        visitor("scaleVibrato", scaleVibrato);
        visitor("positionRandomnessMode", positionRandomnessMode);
        visitor("rotationRandomnessMode", rotationRandomnessMode);
        visitor("scaleRandomnessMode", scaleRandomnessMode);
    }

protected:
    void OnEnable() override { _tweens.PlayAll(); }
    void OnDisable() override { _tweens.PauseAll(); }
    void OnDestroy() override { _tweens.Forget(); }

    AmbientTweens _tweens;
};

}  // namespace Utilities::Tweening
