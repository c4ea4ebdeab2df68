#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Object.h"

namespace Engine {

// A sprite of the keyed asset store: the whole of an image file, for UI images.
class SpriteAsset final : public Object {
public:
    SpriteAsset(std::string name, std::shared_ptr<TextureAsset> texture)
        : Object(std::move(name)), _texture(std::move(texture)) {}

    const std::shared_ptr<TextureAsset>& texture() const noexcept { return _texture; }
    int width() const noexcept { return _texture ? _texture->width() : 0; }
    int height() const noexcept { return _texture ? _texture->height() : 0; }

private:
    std::shared_ptr<TextureAsset> _texture;
};

}  // namespace Engine
