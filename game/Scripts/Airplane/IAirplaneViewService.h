#pragma once

#include <memory>
#include <string>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Config/AirplaneViewConfig.h"

namespace KalvoraGames::Zelvane {

class IAirplaneViewModel;

// The planes' views.
class IAirplaneViewService : public virtual KalvoraGames::IDisposable {
public:
    // The plane's view model; the airplane service ignores it.
    virtual std::shared_ptr<IAirplaneViewModel> CreateView(const ConfigTables::AirplaneViewConfig& viewConfig,
                                                           const std::shared_ptr<IAirplaneLogic>& logic,
                                                           const std::string& pilotName) = 0;
    // Tears the plane's view down; nothing for a plane without a view.
    virtual void LogicDisposed(const std::shared_ptr<IAirplaneLogic>& logic) = 0;
};

}  // namespace KalvoraGames::Zelvane
