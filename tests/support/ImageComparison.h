#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rendering/PngImage.h"

namespace Testing {

// Compares a picture with a reference image: each channel of each pixel may differ by
// `tolerance`, and at most `outlierShare` of the pixels may differ by more (edges that a
// driver rasterises a pixel off). Empty when they match; else what differs.
std::string CompareImages(const Engine::PngImage& actual, const Engine::PngImage& reference, int tolerance = 8,
                          double outlierShare = 0.002);

// The reference test of a picture: with ZELVANE_RENEW_SCREENSHOTS=1 in the environment it
// writes the picture as the new reference and passes; else it compares it with the file
// (a missing reference fails, naming how to make it).
std::string MatchReference(const Engine::PngImage& actual, const std::string& referencePath);

}  // namespace Testing
