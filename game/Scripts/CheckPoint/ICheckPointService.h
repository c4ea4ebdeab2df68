#pragma once

#include <vector>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/CheckPointSaveDataItem.h"

namespace KalvoraGames::Zelvane {

// Restore points of the race: a snapshot of every plane and its pilot, taken at the race
// start and each time the user's plane passes the track's next checkpoint.
class ICheckPointService : public virtual KalvoraGames::IDisposable {
public:
    // One plane of a snapshot.
    using SaveDataItem = CheckPointSaveDataItem;

    // One snapshot: an item per plane, in the airplane service's order.
    struct SaveData {
        std::vector<SaveDataItem> SaveDataItemsCollection;
    };

    // A copy of the latest snapshot: later snapshots do not change it.
    virtual SaveData CurrentSaveData() const = 0;
    // Starts watching the user's plane from the first checkpoint and takes a snapshot at once.
    virtual void StartGame() = 0;
    // Stops watching and forgets the snapshot.
    virtual void FinishGame() = 0;
};

}  // namespace KalvoraGames::Zelvane
