#pragma once

#include <optional>
#include <string_view>

#include "game/Scripts/UI/LobbyScreen/ILobbyScreenViewModel.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewLayout.h"
#include "ui-service/Runtime/BaseWidgets/UIScreen/UIScreen.h"

namespace KalvoraGames::Zelvane {

// The lobby. Its level strip and gradients are built once, when the screen is assembled:
// slot 1 holds the level about to be played, slot 0 the one before it (marked passed), the
// slots to the right the following numbers. Closing the screen disposes its view model.
class LobbyScreen final : public UISystem::UIScreen<LobbyScreenViewLayout, ILobbyScreenViewModel> {
public:
    static constexpr const char* LevelIndexWidgetTemplateViewLayout =
        "LobbyScreen_LevelNumberWidget_Prefab_ViewLayout";

    // A typed level number: a whole decimal number with an optional sign and surrounding
    // white space, accepted only in 1..INT_MAX - 1 (a level must have a next one).
    static std::optional<int> ParseLevelNumber(std::string_view text);

protected:
    void OnAssembleChildWidgets() override;
    void InitializeInternal() override;

private:
    void CreateLevelIndexWidgets(int leftIndex, int rightIndex, int firstLevel);
    void SubscribeClick(Engine::Button* button, void (LobbyScreen::*handler)());
    void HandleSettingsClicked() { ViewModel()->OpenSettings(); }
    void HandleShopClicked() { ViewModel()->OpenShop(); }
    void HandlePlayClicked() { ViewModel()->HandleOnClickPlay(); }
    void HandleLoadLevelClicked();
    void HandleNextClicked() { ViewModel()->HandleOnClickNextLoadLevel(); }
    void HandlePrevClicked() { ViewModel()->HandleOnClickPrevLoadLevel(); }
};

}  // namespace KalvoraGames::Zelvane
