#pragma once

#include <memory>

#include "engine/Core/Object.h"
#include "engine/Math/Color.h"
#include "engine/UI/RaycastTarget.h"

namespace Engine {

// A texture drawn whole in the object's RectTransform, tinted by a colour: a RenderTexture
// (a live preview a camera renders into) or a TextureAsset. Without one it draws nothing.
class RawImage : public RaycastTarget {
public:
    // The RenderTexture or TextureAsset shown, or null.
    const std::shared_ptr<Object>& texture() const noexcept { return _texture; }
    // Throws ArgumentException for an object that is neither a RenderTexture nor a
    // TextureAsset; null clears it.
    void SetTexture(std::shared_ptr<Object> texture);

    const Color& color() const noexcept { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void Visit(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Object> _texture;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
