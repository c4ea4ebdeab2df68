#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "foundation/MVVM/Runtime/IViewModel.h"

namespace KalvoraGames::Zelvane {

// What an obstacle view shows: the obstacle's drawn (interpolated) pose.
class IObstacleViewModel : public virtual MVVM::IViewModel {
public:
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
};

}  // namespace KalvoraGames::Zelvane
