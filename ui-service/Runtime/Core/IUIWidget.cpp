/*
 * Maps each widget state to its enumerator's name, returned as a string literal that needs no
 * freeing.
 */
#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

const char* ToString(IUIWidget::UIWidgetState state) {
    switch (state) {
        case IUIWidget::UIWidgetState::None:
            return "None";
        case IUIWidget::UIWidgetState::Creating:
            return "Creating";
        case IUIWidget::UIWidgetState::Created:
            return "Created";
        case IUIWidget::UIWidgetState::Showing:
            return "Showing";
        case IUIWidget::UIWidgetState::Shown:
            return "Shown";
        case IUIWidget::UIWidgetState::Hiding:
            return "Hiding";
        case IUIWidget::UIWidgetState::Hidden:
            return "Hidden";
        case IUIWidget::UIWidgetState::Closing:
            return "Closing";
        case IUIWidget::UIWidgetState::Closed:
            return "Closed";
    }
    // Reached only by a value outside the enumerators, such as 9 cast to the type. Without a
    // default case, compilers can warn when a new state lacks a name.
    return "Unknown";
}

}  // namespace KalvoraGames::UISystem
