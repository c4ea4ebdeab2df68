#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Misc/IUpdateSender.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreview.h"

namespace KalvoraGames::Zelvane {

class IHangarScreenViewModel;

// The hangar's large preview of the selected plane, with its buy button.
class IHangarViewportViewModel : public virtual MVVM::IViewModel {
public:
    virtual Base::IUpdateSender& UpdateSender() const = 0;
    // A large preview of the plane; the caller owns it. A plane without a view row is logged
    // and fails the task.
    virtual Engine::Task<std::shared_ptr<IRenderTexturePreview>> GetAirplanePreviewAsync(
        AirplaneConfigId configId) = 0;
    virtual bool ContainsAirplaneId(const AirplaneConfigId& airplaneConfigId) const = 0;
    // Adds the selected plane to the inventory (free) and makes it current; nothing when the
    // selection has no plane configuration row.
    virtual void BuySelectedAirplane() = 0;
    // Null once the hangar's model is gone.
    virtual std::shared_ptr<IHangarScreenViewModel> HangarScreenViewModel() const = 0;
};

}  // namespace KalvoraGames::Zelvane
