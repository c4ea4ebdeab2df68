#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Events/Delegate.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"
#include "game/Scripts/UI/GameScreen/AirplaneWidget.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewLayout.h"
#include "game/Scripts/UI/GameScreen/IGameScreenViewModel.h"
#include "ui-service/Runtime/BaseWidgets/UIScreen/UIScreen.h"

namespace KalvoraGames::UISystem {
class IUIService;
class UIReference;
}  // namespace KalvoraGames::UISystem

namespace KalvoraGames::Zelvane {

// The race's heads-up display over its view model, with one embedded marker per bot. The
// screen adds its view model to its disposables, so closing the screen disposes the model.
//
// Markers of the bots present at assembly are made then; later ones come from the model's
// add and remove events, observed from initialisation on. Bots that came or went while the
// layouts loaded are caught up at initialisation, and a marker removed while its own layout
// is still loading is closed once it has opened.
class GameScreen final : public UISystem::UIScreen<GameScreenViewLayout, IGameScreenViewModel> {
public:
    static constexpr const char* ViewLayoutKey = "GameScreen_Prefab_ViewLayout";
    static constexpr const char* AirplaneWidgetTemplateViewLayout = "AirplaneWidget_Prefab_ViewLayout";

    // The property id of the gauge material's "_FillAmount", looked up once.
    static int SpeedFillAmountShaderProperty();

    // Opens a game screen over the model. When the open fails the model is disposed before
    // the failure goes on, so its fixed-step slot is free for the next game screen.
    static Engine::Task<std::shared_ptr<UISystem::UIReference>> OpenAsync(
        UISystem::IUIService& uiService, std::shared_ptr<IGameScreenViewModel> viewModel);

protected:
    void OnAssembleChildWidgets() override;
    void InitializeInternal() override;
    void DeInitializeInternal() override;

private:
    void HandleOnRestartClicked();
    void HandleOnFinishClicked();
    void HandleOnUserSpeedChanged(const float& speed);
    void HandleOnUserPlaceChanged(const int& place);
    void HandleOnLevelProgressChanged(const float& progress);
    void HandleOnAirplaneWidgetModelAdded(PlayerUniqueId id,
                                          const std::shared_ptr<AirplaneWidgetViewModel>& model);
    void HandleOnAirplaneWidgetModelRemoved(PlayerUniqueId id);
    void ReconcileAirplaneWidgets();
    void CloseAirplaneWidget(const std::shared_ptr<AirplaneWidget>& widget);
    // Not yet open nor closing.
    static bool IsLoading(const AirplaneWidget* widget);
    static Engine::Task<> CloseAirplaneWidgetWhenOpened(std::weak_ptr<UISystem::IUIWidget> screen,
                                                        std::weak_ptr<AirplaneWidget> widget);

    std::unordered_map<PlayerUniqueId, std::shared_ptr<AirplaneWidget>> _airplaneWidgets;
    Engine::Action<> _restartListener = Engine::Action<>::From<&GameScreen::HandleOnRestartClicked>(*this);
    Engine::Action<> _finishListener = Engine::Action<>::From<&GameScreen::HandleOnFinishClicked>(*this);
};

}  // namespace KalvoraGames::Zelvane
