/*
 * Stores how an image is filled and which sprite it shows, for the renderer to read; nothing is
 * drawn here. Code changes the state through the setters, while content fills the same fields
 * through Visit, which ends by applying the setters' limits.
 */
#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

// NaN is tested first because std::clamp would pass it through.
float Clamped01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<SpriteAsset> sprite) {
    _sprite = std::move(sprite);
    // Without this, a null sprite would let the renderer fall back to the authored key.
    _spriteReference = AssetRef<SpriteAsset>();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Clamped01(amount);
}

void Image::SetFillOrigin(int origin) {
    const int last = _fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical ? 1 : 3;
    _fillOrigin = std::clamp(origin, 0, last);
}

void Image::Visit(FieldVisitor& visitor) {
    RaycastTarget::Visit(visitor);
    visitor("sprite", _spriteReference);
    visitor("color", _color);
    visitor("type", _type, {{Type::Simple, "Simple"}, {Type::Sliced, "Sliced"}, {Type::Filled, "Filled"}});
    visitor("fillMethod", _fillMethod,
            {{FillMethod::Horizontal, "Horizontal"},
             {FillMethod::Vertical, "Vertical"},
             {FillMethod::Radial90, "Radial90"},
             {FillMethod::Radial180, "Radial180"},
             {FillMethod::Radial360, "Radial360"}});
    visitor("fillOrigin", _fillOrigin);
    visitor("fillClockwise", _fillClockwise);
    visitor("fillAmount", _fillAmount);
    // The visitor may write the fields directly, so the limits are applied again, the origin's
    // only once fillMethod is known.
    _fillAmount = Clamped01(_fillAmount);
    SetFillOrigin(_fillOrigin);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Image)
