/*
 * Reports a missing child widget with a fixed text, so the thrower has no details to pass.
 */
#pragma once

#include "ui-service/Runtime/BaseWidgets/Exceptions/UIWidgetException.h"

namespace KalvoraGames::UISystem {

class ChildWidgetNotFound final : public UIWidgetException {
public:
    static constexpr const char* _message = "Child widget not found.";

    ChildWidgetNotFound() : UIWidgetException(_message) {}
};

}  // namespace KalvoraGames::UISystem
