#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/CanvasGroup.h"
#include "ui-service/Runtime/Helpers/UIClickPanel.h"

namespace KalvoraGames::UISystem {

// The dimming panel behind the newest fading dialogue; a child of the dialogue layer, so it
// is placed among the dialogues by sibling index. Its click panel catches clicks on the
// dimmed background while it blocks pointers.
class UIBackgroundFader final : public ::Engine::Component {
public:
    UIClickPanel* ClickPanel() const { return _clickPanel.Get(); }
    ::Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    // The canvas group's alpha.
    float Transparency() const;
    void SetTransparency(float value);
    // Whether the canvas group blocks pointer input.
    bool BlockRayCaster() const;
    void SetBlockRayCaster(bool value);

    void Visit(::Engine::FieldVisitor& visitor) override;

private:
    ::Engine::CanvasGroup& RequireCanvasGroup() const;

    ::Engine::Ref<UIClickPanel> _clickPanel;
    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroup;
};

}  // namespace KalvoraGames::UISystem
