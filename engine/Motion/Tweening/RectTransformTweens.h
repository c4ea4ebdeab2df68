#pragma once

#include <memory>

#include "engine/Math/Vector2.h"
#include "engine/Motion/Tweening/ShakeRandomnessMode.h"
#include "engine/Motion/Tweening/Tweener.h"

namespace Engine {
class RectTransform;
}

namespace Engine::Tweening {

// Tweens of a RectTransform's anchored position; they die with the RectTransform.
class RectTransformTweens {
public:
    RectTransformTweens() = delete;

    static std::shared_ptr<Tweener> AnchorPos(RectTransform& rect, const Vector2& endValue, float duration);
    static std::shared_ptr<Tweener> AnchorPosX(RectTransform& rect, float endValue, float duration);
    static std::shared_ptr<Tweener> AnchorPosY(RectTransform& rect, float endValue, float duration);
    // A planar shake of the anchored position (see ShakePath).
    static std::shared_ptr<Tweener> ShakeAnchorPos(
        RectTransform& rect, float duration, const Vector2& strength, int vibrato = 10,
        float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
        ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
};

}  // namespace Engine::Tweening
