/*
 * Reports an animation that was looked up by id and not found.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "ui-service/Runtime/BaseWidgets/Exceptions/UIWidgetException.h"

namespace KalvoraGames::UISystem {

class AnimationNotFound final : public UIWidgetException {
public:
    static constexpr const char* _message = "Animation with id: {0} not found.";

    // The id Show gives "Animation with id: Show not found."
    explicit AnimationNotFound(const std::string& id) : UIWidgetException(fmt::format(fmt::runtime(_message), id)) {}
};

}  // namespace KalvoraGames::UISystem
