/*
 * Keeps the six counters in one function-local optional that creation fills and the two queries
 * read, so "not created" stays distinct from "created, all zero".
 */
#include "framework/asset-service/Runtime/Assets/AssetSystemProfiler.h"

#include <optional>

namespace KalvoraGames::AssetService {
namespace {

std::optional<std::array<AssetSystemProfiler::Counter, 6>>& Storage() {
    static std::optional<std::array<AssetSystemProfiler::Counter, 6>> counters;
    return counters;
}

}  // namespace

void AssetSystemProfiler::EnsureCreated() {
    // A repeated call leaves the existing array, and so its values, untouched.
    if (!Storage()) {
        Storage() = std::array<Counter, 6>{{{"Miss caches count"},
                                            {"Assets size in cache"},
                                            {"Assets requested"},
                                            {"Assets requested total"},
                                            {"Assets clear requested"},
                                            {"Assets cleared"}}};
    }
}

bool AssetSystemProfiler::IsCreated() {
    return Storage().has_value();
}

// Null before creation, so test the result; otherwise it points into static storage that the
// caller does not own.
const std::array<AssetSystemProfiler::Counter, 6>* AssetSystemProfiler::Counters() {
    return Storage() ? &*Storage() : nullptr;
}

}  // namespace KalvoraGames::AssetService
