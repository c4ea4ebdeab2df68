/*
 * Holds decoded pixels and makes a GL texture from them when NativeTexture is first called.
 * FromAsset and Solid are two ways to get the pixels; both end in the constructor, which makes no
 * GL calls. The pixels stay in memory after the upload.
 */
#include "engine/Rendering/Texture2D.h"

#include <epoxy/gl.h>

#include "engine/Assets/TextureAsset.h"
#include "engine/Storage/IOException.h"

namespace Engine {

Texture2D::Texture2D(std::string name, PngImage image, bool repeat)
    : Texture(std::move(name)), _image(std::move(image)), _repeat(repeat) {}

Texture2D::~Texture2D() {
    // Zero means never uploaded, so such a texture can go without a GL context. Otherwise the
    // context that holds it must be current here.
    if (_texture != 0) {
        glDeleteTextures(1, &_texture);
    }
}

std::shared_ptr<Texture2D> Texture2D::FromAsset(const TextureAsset& asset, bool repeat) {
    PngImage image = PngImage::Decode(asset.bytes());
    // A width of 0 is how a failed decode shows.
    if (image.width == 0) {
        throw IOException("Texture '" + asset.name() + "' cannot be decoded");
    }
    return std::make_shared<Texture2D>(asset.name(), std::move(image), repeat);
}

std::shared_ptr<Texture2D> Texture2D::Solid(std::string name, unsigned char r, unsigned char g,
                                            unsigned char b, unsigned char a) {
    return std::make_shared<Texture2D>(std::move(name), PngImage{1, 1, {r, g, b, a}});
}

unsigned Texture2D::NativeTexture() {
    // An empty image keeps the name 0.
    if (_texture == 0 && _image.width > 0) {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _image.width, _image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _image.pixels.data());
        // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, and without
        // this line the texture would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = _repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return _texture;
}

}  // namespace Engine
