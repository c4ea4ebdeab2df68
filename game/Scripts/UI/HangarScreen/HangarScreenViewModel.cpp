/*
 * Keeps the hangar's selection and builds the models of its buttons and viewport. The selection is
 * taken from the inventory at construction and later changed through one setter, which filters,
 * stores and then raises the event. The child models are made on request after construction, as
 * they need a weak pointer to this model, and they share its services.
 */
#include "game/Scripts/UI/HangarScreen/HangarScreenViewModel.h"

#include <utility>

#include "engine/DI/TypeRegistry.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButtonViewModel.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewportViewModel.h"

namespace KalvoraGames::Zelvane {

HangarScreenViewModel::HangarScreenViewModel(
    std::shared_ptr<IInventoryService> inventoryService,
    std::shared_ptr<IRenderTexturePreviewService> renderTexturePreviewService,
    std::shared_ptr<Base::IUpdateSender> updateSender)
    : _inventoryService(std::move(inventoryService)),
      _renderTexturePreviewService(std::move(renderTexturePreviewService)),
      _updateSender(std::move(updateSender)) {
    // Starts at the current plane. Nobody can have subscribed yet, so the event raised here
    // reaches no one; if the id has no plane row, the selection stays default-constructed.
    SetSelectedAirplaneConfigId(_inventoryService->CurrentAirplaneConfigId());
}

void HangarScreenViewModel::SetSelectedAirplaneConfigId(const AirplaneConfigId& id) {
    // With plane A selected, setting A again raises nothing, while setting a known plane B stores
    // B and raises the event once.
    if (id == _selectedAirplaneConfigId || !AirplaneConfigs::ContainsAirplaneId(id)) {
        return;
    }
    // Stored before the event is raised, so a handler that reads the selection back, as the
    // viewport's does, finds the new plane.
    _selectedAirplaneConfigId = id;
    // A handler may select again: each raise carries the value it was raised for.
    const AirplaneConfigId selected = _selectedAirplaneConfigId;
    _onSelectedAirplaneChanged.Invoke(selected);
}

void HangarScreenViewModel::InitAirplaneButtons(Engine::RectTransform* viewport) {
    // Throws std::bad_weak_ptr if no std::shared_ptr owns this model yet, which is why this cannot
    // be done in the constructor.
    const std::weak_ptr<IHangarScreenViewModel> self = shared_from_this();
    // A repeated call rebuilds the list instead of adding each plane a second time.
    _airplaneSelectButtonModels.clear();
    for (auto& id : AirplaneConfigs::GetAirplaneIds()) {
        _airplaneSelectButtonModels.push_back(std::make_shared<HangarAirplaneSelectButtonViewModel>(
            std::move(id), _inventoryService, _renderTexturePreviewService, _updateSender, viewport, self));
    }
}

void HangarScreenViewModel::InitPreviewViewport() {
    const std::weak_ptr<IHangarScreenViewModel> self = shared_from_this();
    // A repeated call replaces the model; a widget that holds the earlier one does not follow.
    _viewportModel = std::make_shared<HangarViewportViewModel>(
        _inventoryService, _renderTexturePreviewService, _updateSender, self);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_DI_REGISTER_TYPE(KalvoraGames::Zelvane::HangarScreenViewModel)
