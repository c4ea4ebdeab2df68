#pragma once

#include <memory>
#include <optional>

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// A caller's handle to one widget. Weak: it never keeps its widget alive. Handles have
// identity only (held by std::shared_ptr, compared as pointers): two handles made for one
// widget are different keys.
class UIReference {
public:
    explicit UIReference(const std::shared_ptr<IUIWidget>& widget) : _reference(widget) {}
    UIReference(const UIReference&) = delete;
    UIReference& operator=(const UIReference&) = delete;

    // The widget while it exists, else null.
    std::shared_ptr<IUIWidget> Widget() const { return _reference.lock(); }
    // Always present: the widget's state, or None once it no longer exists.
    std::optional<IUIWidget::UIWidgetState> WidgetState() const {
        auto widget = _reference.lock();
        return widget ? widget->State() : IUIWidget::UIWidgetState::None;
    }

private:
    std::weak_ptr<IUIWidget> _reference;
};

}  // namespace KalvoraGames::UISystem
