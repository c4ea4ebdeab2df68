#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "ui-service/Runtime/Helpers/UIBackgroundFader.h"
#include "ui-service/Runtime/Helpers/UICanvas.h"
#include "ui-service/Runtime/Helpers/UIClickPanel.h"

namespace KalvoraGames::UISystem {

// The UI root, authored in the Bootstrap scene and kept across scene loads: the three layers
// (screens, dialogues, tooltips), the stash where idle layouts wait, the root click panel under
// everything, and the background fader (a child of the dialogue layer).
class UICanvasHolder final : public ::Engine::Component {
public:
    UICanvas* Root() const { return _root.Get(); }
    UICanvas* LayerScreen() const { return _layerScreen.Get(); }
    UICanvas* LayerDialogue() const { return _layerDialogue.Get(); }
    UICanvas* LayerTooltip() const { return _layerTooltip.Get(); }
    UICanvas* Stash() const { return _stash.Get(); }
    UIClickPanel* ClickPanel() const { return _clickPanel.Get(); }
    UIBackgroundFader* BackgroundFader() const { return _backgroundFader.Get(); }

    void Visit(::Engine::FieldVisitor& visitor) override;

protected:
    // The UI root outlives the level scenes.
    void Awake() override;

private:
    ::Engine::Ref<UICanvas> _root;
    ::Engine::Ref<UICanvas> _layerScreen;
    ::Engine::Ref<UICanvas> _layerDialogue;
    ::Engine::Ref<UICanvas> _layerTooltip;
    ::Engine::Ref<UICanvas> _stash;
    ::Engine::Ref<UIClickPanel> _clickPanel;
    ::Engine::Ref<UIBackgroundFader> _backgroundFader;
};

}  // namespace KalvoraGames::UISystem
