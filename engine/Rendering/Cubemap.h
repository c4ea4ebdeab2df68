#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Rendering/PngImage.h"
#include "engine/Rendering/Texture.h"

namespace Engine {

class TextureAsset;

// A cube-map texture: what a level sets as its environment reflection. Its six faces are
// square images of faceSize pixels, in the order +x, -x, +y, -y, +z, -z, each as seen from
// inside the cube.
//
// Content keeps one as an image ("texture" in the catalogue) with the six faces side by side
// in that order: six times as wide as it is high.
class Cubemap final : public Texture {
public:
    Cubemap(std::string name, std::array<PngImage, 6> faces);
    ~Cubemap() override;

    // Cuts an image of six faces side by side into the faces; throws ArgumentException naming
    // the image when it is not six squares wide.
    static std::shared_ptr<Cubemap> FromStrip(std::string name, const PngImage& strip);
    // Decodes an image asset laid out so; throws IOException naming it when its bytes are not
    // an image, ArgumentException as above.
    static std::shared_ptr<Cubemap> FromAsset(const TextureAsset& asset);
    // Every face one pixel of that colour (0..255 per channel).
    static std::shared_ptr<Cubemap> Solid(std::string name, unsigned char r, unsigned char g,
                                          unsigned char b);

    int faceSize() const noexcept { return _faces[0].width; }
    int width() const override { return faceSize(); }
    int height() const override { return faceSize(); }
    Dimension dimension() const override { return Dimension::Cube; }
    // Made in the current context on first use; a renderer that outlives contexts keeps its
    // own copy through Upload instead.
    unsigned NativeTexture() override;
    // A new GL cube texture of the faces in the current context, owned by the caller.
    unsigned Upload() const;

private:
    std::array<PngImage, 6> _faces;
    unsigned _texture = 0;
};

}  // namespace Engine
