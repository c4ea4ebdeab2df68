/*
 * Builds one assistant per widget kind and picks among them by testing which interface the widget
 * implements.
 */
#include "ui-service/Runtime/Assistants/RootAssistant.h"

#include "engine/Core/NotImplementedException.h"
#include "engine/Core/TypeName.h"
#include "ui-service/Runtime/Assistants/DialogueAssistant.h"
#include "ui-service/Runtime/Assistants/EmbeddedWidgetAssistant.h"
#include "ui-service/Runtime/Assistants/ScreenAssistant.h"
#include "ui-service/Runtime/Assistants/TooltipAssistant.h"

namespace KalvoraGames::UISystem {

RootAssistant::RootAssistant(UICanvasHolder& canvasHolder)
    : _dialogueAssistant(std::make_unique<DialogueAssistant>(canvasHolder)),
      _screenAssistant(std::make_unique<ScreenAssistant>(canvasHolder)),
      _tooltipAssistant(std::make_unique<TooltipAssistant>(canvasHolder)) {
    // Takes no canvas holder, because an embedded widget mounts under its own mount point and not
    // on a canvas layer.
    _embeddedWidgetAssistant = std::make_unique<EmbeddedWidgetAssistant>();
}

Assistant& RootAssistant::ChoseAssistant(IUIWidget& widget) {
    // The first match wins: a widget that implements both IDialogue and IScreen goes to the
    // dialogue assistant, so moving a test changes who handles such a widget.
    if (dynamic_cast<IDialogue*>(&widget) != nullptr) {
        return *_dialogueAssistant;
    }
    if (dynamic_cast<IEmbeddedWidget*>(&widget) != nullptr) {
        return *_embeddedWidgetAssistant;
    }
    if (dynamic_cast<IScreen*>(&widget) != nullptr) {
        return *_screenAssistant;
    }
    if (dynamic_cast<ITooltip*>(&widget) != nullptr) {
        return *_tooltipAssistant;
    }
    throw ::Engine::NotImplementedException("No assistant for widget " + ::Engine::RuntimeTypeName(widget) + ".");
}

}  // namespace KalvoraGames::UISystem
