#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// An RGBA image, 4 bytes per pixel, bottom row first (as GL reads and samples pixels).
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Writes a PNG file; throws IOException naming the file when it cannot be written.
    void Write(const std::string& path) const;
    // Reads a PNG file; throws IOException naming the file when it is missing or not an image.
    static PngImage Read(const std::string& path);
    // Decodes PNG bytes; empty (width 0) when they are not an image.
    static PngImage Decode(const std::vector<std::uint8_t>& bytes);
};

}  // namespace Engine
