#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Object.h"
#include "engine/Math/Vector4.h"

namespace Engine {

// A sprite of the keyed asset store: the whole of an image file, for UI images, with the
// border a sliced image keeps unstretched: pixels from the left, bottom, right and top edges
// (the catalogue entry's "border": [left, bottom, right, top]; none by default).
class SpriteAsset final : public Object {
public:
    SpriteAsset(std::string name, std::shared_ptr<TextureAsset> texture, const Vector4& border = {})
        : Object(std::move(name)), _texture(std::move(texture)), _border(border) {}

    const std::shared_ptr<TextureAsset>& texture() const noexcept { return _texture; }
    int width() const noexcept { return _texture ? _texture->width() : 0; }
    int height() const noexcept { return _texture ? _texture->height() : 0; }
    // Left, bottom, right, top, in pixels of the image.
    const Vector4& border() const noexcept { return _border; }

private:
    std::shared_ptr<TextureAsset> _texture;
    Vector4 _border;
};

}  // namespace Engine
