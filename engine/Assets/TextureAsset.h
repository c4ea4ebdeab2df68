#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

// An image file of the keyed asset store (PNG), kept as its encoded bytes with the size read
// from its header; decoding is left to whoever draws it. Its name is the file's stem.
class TextureAsset final : public Object {
public:
    TextureAsset(std::string name, std::vector<std::uint8_t> bytes, int width, int height);

    // Reads a PNG file; throws SerializationException naming the file when it is missing or
    // not a PNG image.
    static std::shared_ptr<TextureAsset> Load(const std::string& name, const std::string& path);

    const std::vector<std::uint8_t>& bytes() const noexcept { return _bytes; }
    int width() const noexcept { return _width; }
    int height() const noexcept { return _height; }

private:
    std::vector<std::uint8_t> _bytes;
    int _width;
    int _height;
};

}  // namespace Engine
