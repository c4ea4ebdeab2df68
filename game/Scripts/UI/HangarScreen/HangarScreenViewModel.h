/*
 * Declares the model the hangar dialogue works against. The current plane and its event belong to
 * the inventory and are merely forwarded, while the selection and its event are kept here, so the
 * two can differ, for instance while a plane not owned is being viewed. The button and viewport
 * models are absent at first and appear through the two init calls, which must come before their
 * getters are of use.
 */
#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "engine/Events/Event.h"
#include "foundation/Base/Runtime/Misc/IUpdateSender.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "game/Scripts/Inventory/IInventoryService.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreviewService.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/IHangarViewportViewModel.h"
#include "game/Scripts/UI/HangarScreen/IHangarAirplaneSelectButtonViewModel.h"
#include "game/Scripts/UI/HangarScreen/IHangarScreenViewModel.h"

namespace KalvoraGames::Zelvane {

// The hangar's model, made by the UI service through the scene container's view-model
// factory when the lobby opens the hangar, and disposed by it when the hangar closes. It
// must be owned by a std::shared_ptr: the button and viewport models it makes hold it weakly.
class HangarScreenViewModel final : public MVVM::BaseViewModel,
                                    public IHangarScreenViewModel,
                                    public std::enable_shared_from_this<HangarScreenViewModel> {
public:
    using Inject = Engine::DI::Deps<IInventoryService, IRenderTexturePreviewService, Base::IUpdateSender>;

    // The parameters follow the order of the types in Inject, so change the two together. The
    // inventory is read during construction and must not be null.
    HangarScreenViewModel(std::shared_ptr<IInventoryService> inventoryService,
                          std::shared_ptr<IRenderTexturePreviewService> renderTexturePreviewService,
                          std::shared_ptr<Base::IUpdateSender> updateSender);

    // A subscription made through this sits on the inventory's event, not on this model, so the
    // subscriber has to end it itself.
    Engine::EventHandle<const AirplaneConfigId&>& OnCurrentAirplaneChanged() override {
        return _inventoryService->OnCurrentAirplaneChanged();
    }
    Engine::EventHandle<const AirplaneConfigId&>& OnSelectedAirplaneChanged() override {
        return _onSelectedAirplaneChanged;
    }
    const AirplaneConfigId& CurrentAirplaneConfigId() const override {
        return _inventoryService->CurrentAirplaneConfigId();
    }
    // Does not touch the selection; a caller that wants both to change sets both, as the select
    // button does.
    void SetCurrentAirplaneConfigId(const AirplaneConfigId& id) override {
        _inventoryService->SetCurrentAirplaneConfigId(id);
    }
    // Refers to the live field, which the next selection overwrites; copy it to keep the value
    // across calls that may select again.
    const AirplaneConfigId& SelectedAirplaneConfigId() const override { return _selectedAirplaneConfigId; }
    void SetSelectedAirplaneConfigId(const AirplaneConfigId& id) override;
    const ButtonModels& AirplaneSelectButtonModels() const override { return _airplaneSelectButtonModels; }
    const std::shared_ptr<IHangarViewportViewModel>& ViewportModel() const override { return _viewportModel; }
    void InitAirplaneButtons(Engine::RectTransform* viewport) override;
    void InitPreviewViewport() override;

private:
    std::shared_ptr<IInventoryService> _inventoryService;
    // This service and the update sender are not called by this model, just passed on to the
    // button and viewport models.
    std::shared_ptr<IRenderTexturePreviewService> _renderTexturePreviewService;
    std::shared_ptr<Base::IUpdateSender> _updateSender;
    // Written in SetSelectedAirplaneConfigId alone, so it is either default-constructed or an id
    // that had a plane row when it was chosen.
    AirplaneConfigId _selectedAirplaneConfigId;
    Engine::Event<const AirplaneConfigId&> _onSelectedAirplaneChanged;
    // Owns the button models, which point back weakly.
    ButtonModels _airplaneSelectButtonModels;
    std::shared_ptr<IHangarViewportViewModel> _viewportModel;
};

}  // namespace KalvoraGames::Zelvane
