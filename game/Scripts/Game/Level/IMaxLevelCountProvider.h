#pragma once

namespace KalvoraGames::Zelvane {

// The number of level scenes the game ships.
class IMaxLevelCountProvider {
public:
    virtual ~IMaxLevelCountProvider() = default;
    virtual int MaxLevel() const = 0;
};

}  // namespace KalvoraGames::Zelvane
