#pragma once

namespace KalvoraGames::Zelvane {

// The keys of the player-state store; each is stored under its member name.
enum class EPlayerStateKeys {
    LevelData = 0,
    // Reserved: never written or read.
    AirplaneData = 1,
    InventoryData = 2,
    DirtyFinishLevel = 3,
};

inline const char* ToString(EPlayerStateKeys key) {
    switch (key) {
        case EPlayerStateKeys::LevelData:
            return "LevelData";
        case EPlayerStateKeys::AirplaneData:
            return "AirplaneData";
        case EPlayerStateKeys::InventoryData:
            return "InventoryData";
        case EPlayerStateKeys::DirtyFinishLevel:
            return "DirtyFinishLevel";
    }
    return "Unknown";
}

}  // namespace KalvoraGames::Zelvane
