/*
 * Decides whether a drawn picture is close enough to a stored one, and words the result as an
 * error text that is empty on success. The reference check either rewrites the stored file or
 * reads it and leaves the decision to the pixel comparison.
 */
#include "tests/support/ImageComparison.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

namespace Testing {

std::string CompareImages(const Engine::PngImage& actual, const Engine::PngImage& reference, int tolerance,
                          double outlierShare) {
    // Must come first, since the loop below indexes both pixel arrays by the size of one.
    if (actual.width != reference.width || actual.height != reference.height) {
        return fmt::format("size {}x{} differs from the reference's {}x{}", actual.width, actual.height,
                           reference.width, reference.height);
    }
    std::size_t outliers = 0;
    int worst = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); i += 4) {
        int difference = 0;
        // Takes the largest difference of the first three channels; the fourth is ignored.
        for (std::size_t c = 0; c < 3; ++c) {
            difference = std::max(difference, std::abs(actual.pixels[i + c] - reference.pixels[i + c]));
        }
        worst = std::max(worst, difference);
        outliers += difference > tolerance ? 1 : 0;
    }
    const std::size_t pixels = actual.pixels.size() / 4;
    // At the default share a 1080x1920 picture has 2073600 pixels and a limit of 4147.2, so 4147
    // outliers pass and 4148 fail.
    if (static_cast<double>(outliers) > outlierShare * static_cast<double>(pixels)) {
        return fmt::format("{} of {} pixels differ by more than {} (worst {})", outliers, pixels, tolerance, worst);
    }
    return {};
}

std::string MatchReference(const Engine::PngImage& actual, const std::string& referencePath) {
    const char* renew = std::getenv("ZELVANE_RENEW_SCREENSHOTS");
    if (renew != nullptr && std::string(renew) == "1") {
        actual.Write(referencePath);
        return {};
    }
    if (!std::filesystem::exists(referencePath)) {
        return "no reference image " + referencePath + " (make it with ZELVANE_RENEW_SCREENSHOTS=1)";
    }
    const std::string difference = CompareImages(actual, Engine::PngImage::Read(referencePath));
    if (!difference.empty()) {
        // Placed beside the reference: lobby.png gives lobby.actual.png.
        const std::string got = std::filesystem::path(referencePath).replace_extension(".actual.png").string();
        actual.Write(got);
        return referencePath + ": " + difference + "; the picture drawn is in " + got;
    }
    return {};
}

}  // namespace Testing
