#pragma once

#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// The message tooltip's layout; everything it shows is authored.
class MessageTooltipViewLayout final : public UISystem::UIViewLayout {};

}  // namespace KalvoraGames::Zelvane
