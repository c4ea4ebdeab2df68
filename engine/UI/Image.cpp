#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

float Clamped01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<SpriteAsset> sprite) {
    _sprite = std::move(sprite);
    _spriteReference = AssetRef<SpriteAsset>();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Clamped01(amount);
}

void Image::Visit(FieldVisitor& visitor) {
    RaycastTarget::Visit(visitor);
    visitor("sprite", _spriteReference);
    visitor("color", _color);
    visitor("type", _type, {{Type::Simple, "Simple"}, {Type::Filled, "Filled"}});
    visitor("fillAmount", _fillAmount);
    _fillAmount = Clamped01(_fillAmount);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Image)
