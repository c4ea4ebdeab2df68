#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "engine/UI/RectTransform.h"
#include "foundation/Base/Runtime/Misc/IUpdateSender.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreview.h"

namespace KalvoraGames::Zelvane {

class IHangarScreenViewModel;

// One plane of the hangar's list.
class IHangarAirplaneSelectButtonViewModel : public virtual MVVM::IViewModel {
public:
    virtual const Zelvane::AirplaneConfigId& AirplaneConfigId() const = 0;
    virtual Base::IUpdateSender& UpdateSender() const = 0;
    // The list's scrolling viewport, against which the button's visibility is watched.
    virtual Engine::RectTransform* Viewport() const = 0;
    // A thumbnail preview of the plane; the caller owns it.
    virtual Engine::Task<std::shared_ptr<IRenderTexturePreview>> GetAirplanePreviewAsync(
        Zelvane::AirplaneConfigId configId) = 0;
    virtual bool ContainsAirplaneId(const Zelvane::AirplaneConfigId& airplaneConfigId) const = 0;
    // Selects the plane, then makes it current (which only an owned plane becomes).
    virtual void SelectAirplane() = 0;
    // Null once the hangar's model is gone.
    virtual std::shared_ptr<IHangarScreenViewModel> HangarScreenViewModel() const = 0;
};

}  // namespace KalvoraGames::Zelvane
