#pragma once

#include "game/Scripts/Airplane/AirplaneLogicSaveData.h"
#include "game/Scripts/Airplane/PilotSaveData.h"

namespace KalvoraGames::Zelvane {

// One plane of a checkpoint snapshot (the checkpoint service's SaveDataItem).
struct CheckPointSaveDataItem {
    AirplaneLogicSaveData LogicSaveData;
    KalvoraGames::Zelvane::PilotSaveData PilotSaveData;
};

}  // namespace KalvoraGames::Zelvane
