/*
 * Maps widget types to plain function pointers that construct them; an unregistered type yields
 * null.
 */
#include "ui-service/Runtime/Core/UIWidgetRegistry.h"

#include <unordered_map>

namespace KalvoraGames::UISystem {

namespace {

std::unordered_map<std::type_index, UIWidgetRegistry::Maker>& Makers() {
    // A function-local static, so registrations made during static initialization never precede
    // the map's construction.
    static std::unordered_map<std::type_index, UIWidgetRegistry::Maker> makers;
    return makers;
}

}  // namespace

UIWidgetRegistry::Maker UIWidgetRegistry::Find(std::type_index widgetType) {
    const auto& makers = Makers();
    auto it = makers.find(widgetType);
    return it == makers.end() ? nullptr : it->second;
}

void UIWidgetRegistry::Add(std::type_index widgetType, Maker maker) {
    // Repeated registration overwrites the maker instead of failing.
    Makers().insert_or_assign(widgetType, maker);
}

}  // namespace KalvoraGames::UISystem
