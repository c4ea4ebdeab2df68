#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Math/Color.h"
#include "engine/Serialization/AssetRef.h"
#include "engine/UI/RaycastTarget.h"

namespace Engine {

// A sprite drawn in the object's RectTransform, tinted by a colour (and by the CanvasGroup
// alpha above it). A Filled image shows only the part given by fillAmount, growing from
// the left edge; a Simple image shows the whole sprite. Without a sprite it is a plain
// rectangle of its colour.
//
// Content authors the sprite as an asset key ("sprite": {"asset": "key"}); code sets the
// sprite itself. The renderer draws sprite() when set, else the sprite of spriteReference().
class Image : public RaycastTarget {
public:
    enum class Type : std::uint8_t { Simple, Filled };

    const std::shared_ptr<SpriteAsset>& sprite() const noexcept { return _sprite; }
    // Replaces the authored key as well; null leaves a plain rectangle.
    void SetSprite(std::shared_ptr<SpriteAsset> sprite);
    const AssetRef<SpriteAsset>& spriteReference() const noexcept { return _spriteReference; }

    const Color& color() const noexcept { return _color; }
    void SetColor(const Color& color) { _color = color; }
    Type type() const noexcept { return _type; }
    void SetType(Type type) { _type = type; }
    float fillAmount() const noexcept { return _fillAmount; }
    // Clamped into 0..1.
    void SetFillAmount(float amount);

    void Visit(FieldVisitor& visitor) override;

private:
    std::shared_ptr<SpriteAsset> _sprite;
    AssetRef<SpriteAsset> _spriteReference;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
};

}  // namespace Engine
