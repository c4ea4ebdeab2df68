#pragma once

#include "foundation/MVVM/Runtime/IViewModel.h"

namespace KalvoraGames::Zelvane {

// The finish dialogue's model: the player's place and the two ways on.
class IFinishScreenViewModel : public virtual MVVM::IViewModel {
public:
    // Read from the standings at each call; 0 without a user entry.
    virtual int UserPlace() const = 0;
    virtual void BackToMenu() = 0;
    virtual void LaunchNextLevel() = 0;
};

}  // namespace KalvoraGames::Zelvane
