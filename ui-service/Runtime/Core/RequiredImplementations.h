#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace KalvoraGames::UISystem {

class IUIWidget;

// Ties a layout class to the widget a parent makes for a facade of it and to the view model
// the service makes when a widget with such a layout is assembled without one. Kept in a
// registry keyed by the layout's exact class, filled by one line beside each layout class:
//
//     ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(LobbyScreenViewLayout, LobbyScreen, LobbyScreenViewModel)
//
// The line also registers the widget type with UIWidgetRegistry, so it can be made by type.
class RequiredImplementations {
public:
    RequiredImplementations(const std::type_info& requiredWidget, const std::type_info& requiredViewModel)
        : _requiredWidget(&requiredWidget), _requiredViewModel(&requiredViewModel) {}

    const std::type_info& RequiredWidget() const noexcept { return *_requiredWidget; }
    const std::type_info& RequiredViewModel() const noexcept { return *_requiredViewModel; }

    // The entry of exactly this layout class, or null (a base class's entry does not count).
    static const RequiredImplementations* Find(std::type_index layoutType);

    template <class TLayout, class TWidget, class TViewModel>
    static bool Register();

private:
    static void Add(std::type_index layoutType, RequiredImplementations entry);

    const std::type_info* _requiredWidget;
    const std::type_info* _requiredViewModel;
};

}  // namespace KalvoraGames::UISystem

#include "ui-service/Runtime/Core/UIWidgetRegistry.h"

namespace KalvoraGames::UISystem {

template <class TLayout, class TWidget, class TViewModel>
bool RequiredImplementations::Register() {
    UIWidgetRegistry::Register<TWidget>();
    Add(typeid(TLayout), RequiredImplementations(typeid(TWidget), typeid(TViewModel)));
    return true;
}

}  // namespace KalvoraGames::UISystem

#define ZELVANE_UI_RI_CONCAT2(a, b) a##b
#define ZELVANE_UI_RI_CONCAT(a, b) ZELVANE_UI_RI_CONCAT2(a, b)
#define ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(Layout, Widget, ViewModel)                                \
    static const bool ZELVANE_UI_RI_CONCAT(zelvaneUiRequired_, __COUNTER__) =                         \
        ::KalvoraGames::UISystem::RequiredImplementations::Register<Layout, Widget, ViewModel>()
