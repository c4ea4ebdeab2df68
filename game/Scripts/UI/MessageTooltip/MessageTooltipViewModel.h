/*
 * Adds nothing to the base view model, since the tooltip has no data to bind.
 */
#pragma once

#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "game/Scripts/UI/MessageTooltip/IMessageTooltipViewModel.h"

namespace KalvoraGames::Zelvane {

class MessageTooltipViewModel final : public MVVM::BaseViewModel, public IMessageTooltipViewModel {};

}  // namespace KalvoraGames::Zelvane
