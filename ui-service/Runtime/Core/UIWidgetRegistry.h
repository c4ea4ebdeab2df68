#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// Makers of widget objects by type, for a service without a widget factory: a widget type
// known only at run time (a facade's required widget, a type argument) is made through its
// parameterless constructor. RequiredImplementations registers its widget types; other widget
// classes register with one line beside the class:
//
//     ZELVANE_UI_REGISTER_WIDGET(KalvoraGames::Zelvane::MessageTooltip)
class UIWidgetRegistry {
public:
    using Maker = std::shared_ptr<IUIWidget> (*)();

    UIWidgetRegistry() = delete;

    template <class TWidget>
    static bool Register() {
        static_assert(std::is_base_of_v<IUIWidget, TWidget>, "a widget type derives from IUIWidget");
        Add(typeid(TWidget), &Make<TWidget>);
        return true;
    }
    // The maker of the type, or null when it is not registered.
    static Maker Find(std::type_index widgetType);

    template <class TWidget>
    static std::shared_ptr<IUIWidget> Make() {
        return std::make_shared<TWidget>();
    }

private:
    static void Add(std::type_index widgetType, Maker maker);
};

}  // namespace KalvoraGames::UISystem

#define ZELVANE_UI_RW_CONCAT2(a, b) a##b
#define ZELVANE_UI_RW_CONCAT(a, b) ZELVANE_UI_RW_CONCAT2(a, b)
#define ZELVANE_UI_REGISTER_WIDGET(Widget)                                  \
    static const bool ZELVANE_UI_RW_CONCAT(zelvaneUiWidget_, __COUNTER__) = \
        ::KalvoraGames::UISystem::UIWidgetRegistry::Register<Widget>()
