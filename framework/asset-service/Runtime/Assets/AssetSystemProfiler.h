#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace KalvoraGames::AssetService {

// Profiler counters of the asset system, for a profiler display; nothing updates them yet.
// They are created (at zero) when the first asset service is constructed.
class AssetSystemProfiler {
public:
    AssetSystemProfiler() = delete;

    // The engine profiler's scripts category.
    static constexpr std::string_view Category = "Scripts";

    struct Counter {
        std::string_view name;
        std::uint64_t value = 0;
    };

    static void EnsureCreated();
    static bool IsCreated();
    // "Miss caches count", "Assets size in cache", "Assets requested", "Assets requested total",
    // "Assets clear requested", "Assets cleared"; empty until created.
    static const std::array<Counter, 6>* Counters();
};

}  // namespace KalvoraGames::AssetService
