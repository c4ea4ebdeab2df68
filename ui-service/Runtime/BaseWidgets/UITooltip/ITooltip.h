#pragma once

#include <cstdint>

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// Marks a tooltip: mounted on the tooltip layer.
class ITooltip : public virtual IUIWidget {
public:
    // Flags of what closes a tooltip.
    enum class ClosingOptions : std::int32_t { None = 0, MisClick = 1, TooltipClick = 2, Timer = 4 };
};

constexpr ITooltip::ClosingOptions operator|(ITooltip::ClosingOptions a, ITooltip::ClosingOptions b) {
    return static_cast<ITooltip::ClosingOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ITooltip::ClosingOptions operator&(ITooltip::ClosingOptions a, ITooltip::ClosingOptions b) {
    return static_cast<ITooltip::ClosingOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Whether every flag of `flag` is set in `options`.
constexpr bool HasFlag(ITooltip::ClosingOptions options, ITooltip::ClosingOptions flag) {
    return (options & flag) == flag;
}

}  // namespace KalvoraGames::UISystem
