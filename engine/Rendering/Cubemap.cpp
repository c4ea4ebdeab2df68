/*
 * Builds cube maps from six images held in memory and turns them into a GL texture only when one
 * is asked for. FromAsset decodes and passes the image to FromStrip, which checks the shape and
 * cuts out the faces; Solid skips both. NativeTexture caches the result of Upload and the
 * destructor deletes it, while a direct call to Upload leaves the new texture to the caller.
 */
#include "engine/Rendering/Cubemap.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Exception.h"
#include "engine/Storage/IOException.h"

namespace Engine {
namespace {

// Face `index` of the strip, its rows top first: cube faces are addressed with t growing
// downwards, as image files store their rows.
PngImage Face(const PngImage& strip, int index) {
    const int size = strip.height;
    PngImage face{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    for (int row = 0; row < size; ++row) {
        // Reads the strip's rows in reverse so that the last stored row becomes the face's first.
        // For a 12x2 strip, face 1, row 0 starts at pixel 1 * 12 + 2 = 14, which is byte 56.
        const std::size_t from = (static_cast<std::size_t>(size - 1 - row) * strip.width + index * size) * 4;
        std::memcpy(&face.pixels[static_cast<std::size_t>(row) * size * 4], &strip.pixels[from],
                    static_cast<std::size_t>(size) * 4);
    }
    return face;
}

}  // namespace

Cubemap::Cubemap(std::string name, std::array<PngImage, 6> faces)
    : Texture(std::move(name)), _faces(std::move(faces)) {}

Cubemap::~Cubemap() {
    if (_texture != 0) {
        glDeleteTextures(1, &_texture);
    }
}

std::shared_ptr<Cubemap> Cubemap::FromStrip(std::string name, const PngImage& strip) {
    // The height test is needed because a 0x0 image would pass the width test.
    if (strip.height <= 0 || strip.width != strip.height * 6) {
        throw ArgumentException("Cube map '" + name + "' is " + std::to_string(strip.width) + "x" +
                                std::to_string(strip.height) + ": expected six square faces side by side");
    }
    std::array<PngImage, 6> faces;
    for (int i = 0; i < 6; ++i) {
        faces[static_cast<std::size_t>(i)] = Face(strip, i);
    }
    return std::make_shared<Cubemap>(std::move(name), std::move(faces));
}

std::shared_ptr<Cubemap> Cubemap::FromAsset(const TextureAsset& asset) {
    const PngImage strip = PngImage::Decode(asset.bytes());
    // A width of 0 is how a failed decode is recognised.
    if (strip.width == 0) {
        throw IOException("Cube map '" + asset.name() + "' cannot be decoded");
    }
    return FromStrip(asset.name(), strip);
}

std::shared_ptr<Cubemap> Cubemap::Solid(std::string name, unsigned char r, unsigned char g, unsigned char b) {
    std::array<PngImage, 6> faces;
    faces.fill(PngImage{1, 1, {r, g, b, 255}});
    return std::make_shared<Cubemap>(std::move(name), std::move(faces));
}

unsigned Cubemap::NativeTexture() {
    if (_texture == 0) {
        _texture = Upload();
    }
    return _texture;
}

unsigned Cubemap::Upload() const {
    GLuint texture = 0;
    // Empty faces give 0, which NativeTexture does not take as cached, so it tries again on the
    // next call.
    if (faceSize() > 0) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int i = 0; i < 6; ++i) {
            const PngImage& face = _faces[static_cast<std::size_t>(i)];
            // The six GL face targets are consecutive constants in the order +x, -x, +y, -y, +z,
            // -z, so the array index selects the face.
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(i), 0, GL_RGBA8, face.width,
                         face.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, face.pixels.data());
        }
        // Only level 0 is supplied. GL's default minifying filter expects mipmaps and would leave
        // the texture incomplete.
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

}  // namespace Engine
