/*
 * Builds the looping shake tweens of both Shaker and ShakerUI. Each Awake makes its own position
 * shake, on the transform or on the anchored position, then leaves the two shakes they have in
 * common to RotationAndScale. Endless gives each tween the same loop, ease and link settings and
 * stores it, and Awake ends by pausing them all until OnEnable.
 */
#include "foundation/Utilities/Tweening/Shaker.h"

#include "engine/Core/Console.h"
#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/LoopType.h"
#include "engine/Motion/Tweening/RectTransformTweens.h"
#include "engine/Motion/Tweening/TransformTweens.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/UI/RectTransform.h"
#include "foundation/Utilities/Tweening/ShakerUI.h"

namespace Utilities::Tweening {

using ::Engine::Tweening::Ease;
using ::Engine::Tweening::LoopType;
using ::Engine::Tweening::TransformTweens;

namespace {
constexpr float kRandomness = 90.0f;

// Restart begins the shake again after each duration, and linear easing keeps its pace even within
// the loop.
void Endless(AmbientTweens& tweens, const std::shared_ptr<::Engine::Tweening::Tween>& tween,
             ::Engine::SceneObject& object) {
    tween->SetLoops(-1, LoopType::Restart)->SetEase(Ease::Linear)->SetLink(object);
    tweens.Add(tween);
}

// A template because the two components derive from different ShakerBase instantiations. The tween
// list is passed in since _tweens is protected and a free function can't reach it through c.
template <class T>
void RotationAndScale(T& c, AmbientTweens& tweens) {
    auto& object = c.sceneObject();
    Endless(tweens,
            TransformTweens::ShakeRotation(c.transform(), c.rotationDuration, c.rotationStrength,
                                           c.rotationVibrato, kRandomness, false, c.rotationRandomnessMode),
            object);
    Endless(tweens,
            TransformTweens::ShakeScale(c.transform(), c.scaleDuration, c.scaleStrength, c.scaleVibrato,
                                        kRandomness, false, c.scaleRandomnessMode),
            object);
}
}  // namespace

void Shaker::Awake() {
    Endless(_tweens,
            TransformTweens::ShakePosition(transform(), positionDuration, positionStrength, positionVibrato,
                                           kRandomness, false, false, positionRandomnessMode),
            sceneObject());
    RotationAndScale(*this, _tweens);
    _tweens.PauseAll();
}

void ShakerUI::Awake() {
    // The position shake alone depends on the rectangle: without one the error is logged, and the
    // rotation and scale shakes below are still built.
    if (auto* rect = sceneObject().GetComponent<::Engine::RectTransform>()) {
        Endless(_tweens,
                ::Engine::Tweening::RectTransformTweens::ShakeAnchorPos(
                    *rect, positionDuration, positionStrength, positionVibrato, kRandomness, false, false,
                    positionRandomnessMode),
                sceneObject());
    } else {
        ::Engine::Console::Error("ShakerUI on '" + sceneObject().name() +
                                 "' needs a RectTransform for its position shake");
    }
    RotationAndScale(*this, _tweens);
    _tweens.PauseAll();
}

}  // namespace Utilities::Tweening

ZELVANE_REGISTER_COMPONENT(Utilities::Tweening::Shaker)
ZELVANE_REGISTER_COMPONENT(Utilities::Tweening::ShakerUI)
