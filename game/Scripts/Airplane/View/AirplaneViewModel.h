#pragma once

#include <memory>

#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/View/IAirplaneViewModel.h"

namespace KalvoraGames::Zelvane {

// A plane's interpolated pose. Without a logic it reports a place far off the track,
// (10000, 10000, 10000), with the identity rotation.
class AirplaneViewModel final : public MVVM::BaseViewModel, public IAirplaneViewModel {
public:
    explicit AirplaneViewModel(std::shared_ptr<IAirplaneLogic> airplaneLogic);

    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;

private:
    std::shared_ptr<IAirplaneLogic> _airplaneLogic;
};

}  // namespace KalvoraGames::Zelvane
