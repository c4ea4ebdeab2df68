#pragma once

#include <chrono>
#include <cstdint>

namespace KalvoraGames::AssetService {

// Limits of one label's download in a group preload: the time from the group's start after
// which no new attempt begins, and the number of attempts.
struct LoadBundleOption {
    std::chrono::milliseconds Timeout{60000};
    std::int32_t RetryCount = 1;

    LoadBundleOption() = default;
    LoadBundleOption(std::chrono::milliseconds timeout, std::int32_t retryCount)
        : Timeout(timeout), RetryCount(retryCount) {}

    // 60 seconds and 1 attempt.
    static LoadBundleOption Default() { return LoadBundleOption(std::chrono::seconds(60), 1); }
};

}  // namespace KalvoraGames::AssetService
