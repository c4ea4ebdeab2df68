#pragma once

#include <vector>

#include "engine/Serialization/FieldVisitor.h"
#include "framework/asset-service/Runtime/Assets/GroupLoadData.h"

namespace KalvoraGames::AssetService {

// An authored list of group labels (a configuration asset).
class GroupLoadSetting {
public:
    const std::vector<GroupLoadData>& GroupLoadDatas() const noexcept { return _groupLoadDatas; }

    void Visit(Engine::FieldVisitor& v) { v("_groupLoadDatas", _groupLoadDatas); }

private:
    std::vector<GroupLoadData> _groupLoadDatas;
};

}  // namespace KalvoraGames::AssetService
