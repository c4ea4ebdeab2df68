#pragma once

#include <memory>

#include "game/Scripts/Airplane/IAirplaneLogic.h"

namespace KalvoraGames::Zelvane {

// The landing flights of finished planes: the n-th finished plane's model flies to the n-th
// finish point of the track's finish layout.
class IFinishService {
public:
    virtual ~IFinishService() = default;
    // Stops every landing flight and returns every model to the pool; the count becomes 0.
    virtual void RemoveAllFinishAirplaneViews() = 0;
    // Call before the plane's pilot and simulation are disposed. A plane beyond the last
    // finish point gets no model.
    virtual void ShowAirplaneFinish(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) = 0;
    // Landing models shown since the last clearing.
    virtual int FinishedAirplanesCount() const = 0;
};

}  // namespace KalvoraGames::Zelvane
