#pragma once

#include "game/Scripts/UI/MessageTooltip/IMessageTooltipViewModel.h"
#include "game/Scripts/UI/MessageTooltip/MessageTooltipViewLayout.h"
#include "ui-service/Runtime/BaseWidgets/UITooltip/UITooltip.h"

namespace KalvoraGames::Zelvane {

// A tooltip without bindings; it closes as a tooltip does by default (its timer, a tap on
// it or beside it).
class MessageTooltip final : public UISystem::UITooltip<MessageTooltipViewLayout, IMessageTooltipViewModel> {
};

}  // namespace KalvoraGames::Zelvane
