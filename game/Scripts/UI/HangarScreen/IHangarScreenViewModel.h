#pragma once

#include <memory>
#include <vector>

#include "engine/Events/EventHandle.h"
#include "engine/UI/RectTransform.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"

namespace KalvoraGames::Zelvane {

class IHangarAirplaneSelectButtonViewModel;
class IHangarViewportViewModel;

// The hangar: the player's current plane (the inventory's) and the plane shown in the
// viewport (the selection, which starts at the current plane and is not saved).
class IHangarScreenViewModel : public virtual MVVM::IViewModel {
public:
    using ButtonModels = std::vector<std::shared_ptr<IHangarAirplaneSelectButtonViewModel>>;

    // The inventory's event: raised with the new current plane after it was saved.
    virtual Engine::EventHandle<const AirplaneConfigId&>& OnCurrentAirplaneChanged() = 0;
    // Raised with the new selection.
    virtual Engine::EventHandle<const AirplaneConfigId&>& OnSelectedAirplaneChanged() = 0;
    virtual const AirplaneConfigId& CurrentAirplaneConfigId() const = 0;
    // An owned plane other than the current one becomes current (saved); others change nothing.
    virtual void SetCurrentAirplaneConfigId(const AirplaneConfigId& id) = 0;
    virtual const AirplaneConfigId& SelectedAirplaneConfigId() const = 0;
    // Ignores the selection itself and ids without a plane configuration row.
    virtual void SetSelectedAirplaneConfigId(const AirplaneConfigId& id) = 0;
    // Empty until InitAirplaneButtons.
    virtual const ButtonModels& AirplaneSelectButtonModels() const = 0;
    // Null until InitPreviewViewport.
    virtual const std::shared_ptr<IHangarViewportViewModel>& ViewportModel() const = 0;
    // One button model per plane configuration row, in table order, watched against the
    // list's viewport.
    virtual void InitAirplaneButtons(Engine::RectTransform* viewport) = 0;
    virtual void InitPreviewViewport() = 0;
};

}  // namespace KalvoraGames::Zelvane
