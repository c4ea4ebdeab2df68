#pragma once

#include <memory>
#include <typeindex>

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// An optional maker of widget objects for the UI service.
class IUIWidgetFactory {
public:
    virtual ~IUIWidgetFactory() = default;

    virtual std::shared_ptr<IUIWidget> Create(std::type_index widgetType) = 0;

    // The new widget as a TWidget (null when it is not one).
    template <class TWidget>
    std::shared_ptr<TWidget> Create(std::type_index widgetType) {
        return std::dynamic_pointer_cast<TWidget>(Create(widgetType));
    }
};

}  // namespace KalvoraGames::UISystem
