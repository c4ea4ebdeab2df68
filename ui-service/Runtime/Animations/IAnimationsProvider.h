#pragma once

#include <memory>
#include <vector>

#include "ui-service/Runtime/Animations/IUIAnimation.h"

namespace KalvoraGames::UISystem {

// A source of a layout's animations.
class IAnimationsProvider {
public:
    virtual ~IAnimationsProvider() = default;

    virtual std::vector<std::shared_ptr<IUIAnimation>> Animations() const = 0;
};

}  // namespace KalvoraGames::UISystem
