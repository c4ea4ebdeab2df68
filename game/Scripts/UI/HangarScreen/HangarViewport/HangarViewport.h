#pragma once

#include "engine/Events/Delegate.h"
#include "engine/Events/Subscription.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplanePreviewImage.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewportViewLayout.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/IHangarViewportViewModel.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/UIEmbeddedWidget.h"

namespace KalvoraGames::Zelvane {

// The hangar's large preview of the selected plane: its name, and for a plane not owned the
// lock panel, the price and the buy button. Refreshes run one at a time in the order they
// were asked for; the preview is loaded again only when the selection changed. A failed
// load is logged and the next refresh runs as usual. De-initialising cancels waiting and
// running refreshes and disposes the preview.
class HangarViewport final
    : public UISystem::UIEmbeddedWidget<HangarViewportViewLayout, IHangarViewportViewModel> {
public:
    // Degrees per second of the preview's circling camera.
    static constexpr float TurnSpeed = 10.0f;
    static constexpr const char* PriceText = "$TODO";

    // The preview, null until loaded.
    IRenderTexturePreview* ObjectPreview() const { return _preview.Preview(); }
    // The plane whose preview is loaded.
    const AirplaneConfigId& SelectedAirplaneConfigId() const { return _selectedAirplaneConfigId; }

protected:
    void InitializeInternal() override;
    void DeInitializeInternal() override;

private:
    void HideOffer();
    // The lock panel and the buy button.
    void SetOfferShown(bool shown);
    void RefreshPreview();
    Engine::Task<> RefreshPreviewInternal(AirplaneConfigId id);
    Engine::Task<> LoadAndShow(AirplaneConfigId id, Engine::CancellationToken token);
    void ShowPlane(const AirplaneConfigId& id);
    void HandleOnBuyClicked();

    HangarAirplanePreviewImage _preview;
    AirplaneConfigId _selectedAirplaneConfigId;
    bool _isLoading = false;
    Engine::CancellationTokenSource _lifetime;
    Engine::Subscription _currentChanged;
    Engine::Subscription _selectedChanged;
    Engine::Subscription _update;
    Engine::Action<> _buyListener = Engine::Action<>::From<&HangarViewport::HandleOnBuyClicked>(*this);
};

}  // namespace KalvoraGames::Zelvane
