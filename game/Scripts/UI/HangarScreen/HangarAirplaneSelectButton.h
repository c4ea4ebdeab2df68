#pragma once

#include <memory>

#include "engine/Events/Delegate.h"
#include "engine/Events/Subscription.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/Task.h"
#include "foundation/Utilities/Engine/UICullingHandler.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplanePreviewImage.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButtonViewLayout.h"
#include "game/Scripts/UI/HangarScreen/IHangarAirplaneSelectButtonViewModel.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/UIEmbeddedWidget.h"

namespace KalvoraGames::Zelvane {

// One plane of the hangar's list: its frame shows locked, unlocked, current or selected, and
// its thumbnail loads the first time the button is visible in the list; afterwards the
// thumbnail's camera renders only while the button is visible. At most one load runs per
// button and its end applies the visibility of that moment; a hidden button does no work.
// De-initialising cancels a running load (a preview that arrives later is disposed at once)
// and disposes the thumbnail.
class HangarAirplaneSelectButton final
    : public UISystem::UIEmbeddedWidget<HangarAirplaneSelectButtonViewLayout,
                                        IHangarAirplaneSelectButtonViewModel> {
public:
    // Degrees per second of the thumbnail's circling camera.
    static constexpr float TurnSpeed = 10.0f;

    // The thumbnail, null until loaded.
    IRenderTexturePreview* ObjectPreview() const { return _preview.Preview(); }

protected:
    void InitializeInternal() override;
    void DeInitializeInternal() override;

private:
    // The frame: Unlocked or Locked by ownership, then Current, then Selected (the last that
    // applies is shown).
    void RefreshState();
    void RefreshPreviewEnabled();
    Engine::Task<> LoadPreviewAsync();
    void HandleOnSelectClicked();

    std::unique_ptr<Utilities::UICullingHandler> _uiCullingHandler;
    HangarAirplanePreviewImage _preview;
    bool _isLoadingPreview = false;
    Engine::CancellationTokenSource _lifetime;
    Engine::Subscription _currentChanged;
    Engine::Subscription _selectedChanged;
    Engine::Subscription _visibleChanged;
    Engine::Subscription _update;
    Engine::Action<> _selectListener =
        Engine::Action<>::From<&HangarAirplaneSelectButton::HandleOnSelectClicked>(*this);
};

}  // namespace KalvoraGames::Zelvane
