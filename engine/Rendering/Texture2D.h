#pragma once

#include <memory>
#include <string>

#include "engine/Rendering/PngImage.h"
#include "engine/Rendering/Texture.h"

namespace Engine {

class TextureAsset;

// A decoded image (bilinear, clamped or repeated), uploaded on first use.
class Texture2D final : public Texture {
public:
    Texture2D(std::string name, PngImage image, bool repeat = false);
    ~Texture2D() override;

    // Decodes an image asset; throws IOException naming it when its bytes are not an image.
    static std::shared_ptr<Texture2D> FromAsset(const TextureAsset& asset, bool repeat = false);
    // One pixel of that colour (0..255 per channel).
    static std::shared_ptr<Texture2D> Solid(std::string name, unsigned char r, unsigned char g,
                                            unsigned char b, unsigned char a);

    int width() const override { return _image.width; }
    int height() const override { return _image.height; }
    unsigned NativeTexture() override;
    const PngImage& image() const noexcept { return _image; }

private:
    PngImage _image;
    bool _repeat;
    unsigned _texture = 0;
};

}  // namespace Engine
