#pragma once

#include <cstdint>

namespace KalvoraGames::AssetService {

// Where a group's label is served from; carried with the label, never read by the service.
enum class GroupLoadType : std::int32_t { Local = 0, Remote = 1, RemoteScene = 2 };

}  // namespace KalvoraGames::AssetService
