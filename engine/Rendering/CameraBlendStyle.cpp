/*
 * Turns blend progress into a weight with one curve per style; Cut gives 1 even at t 0, while the
 * others run from 0 to 1.
 */
#include "engine/Rendering/CameraBlendStyle.h"

#include "engine/Math/Mathf.h"

namespace Engine {

float CameraBlendWeight(CameraBlendStyle style, float t) {
    t = Mathf::Clamp01(t);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::EaseInOut:
            // At t 0.25 this is 0.0625 * 2.5 = 0.15625.
            return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::EaseIn:
            return t * t;
        case CameraBlendStyle::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case CameraBlendStyle::Linear:
            return t;
    }
    return 1.0f;
}

}  // namespace Engine
