#pragma once

#include <string>

#include "framework/asset-service/Runtime/Assets/GroupLoadType.h"

namespace KalvoraGames::AssetService {

// One label of a group preload.
class IGroupLoadData {
public:
    virtual ~IGroupLoadData() = default;
    virtual GroupLoadType LoadType() const = 0;
    // The label name.
    virtual const std::string& Group() const = 0;
};

}  // namespace KalvoraGames::AssetService
