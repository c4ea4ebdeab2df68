/*
 * Lets a view read a plane's position and rotation by value; virtual inheritance lets an
 * implementer share one IViewModel base among several interfaces.
 */
#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "foundation/MVVM/Runtime/IViewModel.h"

namespace KalvoraGames::Zelvane {

// A plane's drawn pose (world).
class IAirplaneViewModel : public virtual MVVM::IViewModel {
public:
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
};

}  // namespace KalvoraGames::Zelvane
