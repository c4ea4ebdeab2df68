#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Math/Color.h"
#include "engine/Serialization/AssetRef.h"
#include "engine/UI/RaycastTarget.h"

namespace Engine {

// A sprite drawn in the object's RectTransform, tinted by a colour (and by the CanvasGroup
// alpha above it). A Simple image stretches the whole sprite over the rectangle. A Sliced
// image keeps the sprite's border (its corners and edges) at its size in pixels and
// stretches only the middle; borders wider than the rectangle shrink in proportion. A Filled
// image shows the part of the whole sprite given by fillAmount: growing from one edge
// (Horizontal: origin 0 left, 1 right; Vertical: 0 bottom, 1 top) or swept round a point
// (Radial90 round a corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
// Radial180 round an edge's middle: 0 bottom, 1 left, 2 top, 3 right; Radial360 round the
// centre from the middle of an edge: 0 bottom, 1 right, 2 top, 3 left), clockwise or not.
// Radial sweeps run in the rectangle's normalised space, so a quarter of a Radial360 fill is
// one quadrant at any aspect. Without a sprite it is a plain rectangle of its colour.
//
// Content authors the sprite as an asset key ("sprite": {"asset": "key"}); code sets the
// sprite itself. The renderer draws sprite() when set, else the sprite of spriteReference().
class Image : public RaycastTarget {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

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
    FillMethod fillMethod() const noexcept { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Where the fill starts, by method (see above); kept within the method's origins (0..1 or 0..3).
    int fillOrigin() const noexcept { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const noexcept { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    void Visit(FieldVisitor& visitor) override;

private:
    std::shared_ptr<SpriteAsset> _sprite;
    AssetRef<SpriteAsset> _spriteReference;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace Engine
