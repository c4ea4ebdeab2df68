/*
 * Converts between PNG data and bottom-first RGBA pixels using the stb libraries. Read loads the
 * whole file and hands it to Decode, and both Decode and Write pass their rows through FlipRows,
 * which is its own inverse.
 */
#include "engine/Rendering/PngImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Storage/IOException.h"

namespace Engine {
namespace {

// Image files store the top row first; this type keeps the bottom row first.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, int width, int height) {
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 comes from input row 2, row 1 from row 1 and row 2 from
        // row 0.
        std::memcpy(flipped.data() + row * static_cast<std::size_t>(y),
                    pixels + row * static_cast<std::size_t>(height - 1 - y), row);
    }
    return flipped;
}

}  // namespace

void PngImage::Write(const std::string& path) const {
    const std::vector<std::uint8_t> topFirst = FlipRows(pixels.data(), width, height);
    if (width < 1 || height < 1 || stbi_write_png(path.c_str(), width, height, 4, topFirst.data(), width * 4) == 0) {
        throw IOException("Cannot write the image '" + path + "'");
    }
}

PngImage PngImage::Decode(const std::vector<std::uint8_t>& bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (decoded == nullptr) {
        return {};
    }
    PngImage image{width, height, FlipRows(decoded, width, height)};
    // FlipRows has copied the pixels, so the decoder's buffer can go.
    stbi_image_free(decoded);
    return image;
}

PngImage PngImage::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    PngImage image = Decode(bytes);
    // A file that did not open gives no bytes, which fail to decode, so both cases end here.
    if (image.width == 0) {
        throw IOException("Cannot read the image '" + path + "': missing or not a PNG file");
    }
    return image;
}

}  // namespace Engine
