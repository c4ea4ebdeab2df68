/*
 * Loads a PNG without decoding it: Load reads the whole file, checks the signature and first
 * chunk, takes the size from the header and hands the untouched bytes to the new asset.
 */
#include "engine/Assets/TextureAsset.h"

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/Serialization/SerializationException.h"

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The caller must ensure that four bytes exist from at. Bytes 00 00 01 00 give 256.
std::uint32_t ReadBigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

}  // namespace

TextureAsset::TextureAsset(std::string name, std::vector<std::uint8_t> bytes, int width, int height)
    : Object(std::move(name)), _bytes(std::move(bytes)), _width(width), _height(height) {}

std::shared_ptr<TextureAsset> TextureAsset::Load(const std::string& name, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw SerializationException(path, "", "cannot open the image file");
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Signature, then the IHDR chunk: length, "IHDR", width and height (big-endian).
    bool isPng = bytes.size() >= 24 &&
                 std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) && bytes[12] == 'I' &&
                 bytes[13] == 'H' && bytes[14] == 'D' && bytes[15] == 'R';
    if (!isPng) {
        throw SerializationException(path, "", "expected a PNG image");
    }
    // The width follows the 8-byte signature, 4-byte length and 4-byte chunk name, so it starts at
    // 16. The 24-byte minimum above covers both reads.
    auto width = ReadBigEndian(bytes, 16);
    auto height = ReadBigEndian(bytes, 20);
    // Each side may be 1 to 65536, which also keeps the casts to int below lossless.
    if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16) {
        throw SerializationException(path, "", "the PNG image has an invalid size");
    }
    return std::make_shared<TextureAsset>(name, std::move(bytes), static_cast<int>(width),
                                          static_cast<int>(height));
}

}  // namespace Engine
