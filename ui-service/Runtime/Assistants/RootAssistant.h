/*
 * Owns one assistant per widget kind and acts as the single entry point in front of them. Every
 * hook picks the assistant afresh from the widget and forwards the call unchanged, so no
 * per-widget state is kept here.
 */
#pragma once

#include <memory>

#include "ui-service/Runtime/Assistants/Assistant.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace KalvoraGames::UISystem {

// Hands every hook to the assistant of the widget's kind, tested in the order dialogue,
// embedded widget, screen, tooltip; a widget of no kind raises NotImplementedException.
class RootAssistant final : public Assistant {
public:
    // The holder must outlive this object, since the dialogue, screen and tooltip assistants keep
    // a reference to it.
    explicit RootAssistant(UICanvasHolder& canvasHolder);

    void Mount(IUIWidget& widget) override { ChoseAssistant(widget).Mount(widget); }
    void AssistPreOpening(IUIWidget& widget) override { ChoseAssistant(widget).AssistPreOpening(widget); }
    void AssistPreClosing(IUIWidget& widget) override { ChoseAssistant(widget).AssistPreClosing(widget); }
    void AssistPreHiding(IUIWidget& widget) override { ChoseAssistant(widget).AssistPreHiding(widget); }
    void AssistPreShowing(IUIWidget& widget) override { ChoseAssistant(widget).AssistPreShowing(widget); }
    void AssistAfterOpening(IUIWidget& widget) override { ChoseAssistant(widget).AssistAfterOpening(widget); }
    void AssistAfterClosing(IUIWidget& widget) override { ChoseAssistant(widget).AssistAfterClosing(widget); }
    void AssistAfterHiding(IUIWidget& widget) override { ChoseAssistant(widget).AssistAfterHiding(widget); }
    void AssistAfterShowing(IUIWidget& widget) override { ChoseAssistant(widget).AssistAfterShowing(widget); }

private:
    // The choice rests on the widget's type alone, so all hooks of one widget reach the same
    // assistant. DialogueAssistant relies on this to match a finished close with the dialogue it
    // recorded at mount.
    Assistant& ChoseAssistant(IUIWidget& widget);

    std::unique_ptr<Assistant> _embeddedWidgetAssistant;
    std::unique_ptr<Assistant> _dialogueAssistant;
    std::unique_ptr<Assistant> _screenAssistant;
    std::unique_ptr<Assistant> _tooltipAssistant;
};

}  // namespace KalvoraGames::UISystem
