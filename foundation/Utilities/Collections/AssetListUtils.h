#pragma once

#include <vector>

namespace KalvoraGames::Zelvane {

// A process-wide list of T, empty until someone fills it.
template <typename T>
class AssetListUtils {
public:
    AssetListUtils() = delete;

    static std::vector<T>& Scripts() {
        static std::vector<T> scripts;
        return scripts;
    }
};

}  // namespace KalvoraGames::Zelvane
