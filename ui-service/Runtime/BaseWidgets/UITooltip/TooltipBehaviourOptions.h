#pragma once

#include "ui-service/Runtime/BaseWidgets/Base/UIBehaviourOptions.h"
#include "ui-service/Runtime/BaseWidgets/UITooltip/ITooltip.h"

namespace KalvoraGames::UISystem {

class TooltipBehaviourOptions : public UIBehaviourOptions {
public:
    ITooltip::ClosingOptions ClosingOptions = ITooltip::ClosingOptions::MisClick | ITooltip::ClosingOptions::TooltipClick;
    // Seconds of scaled game time before the Timer flag closes the tooltip.
    float Time = 2.0f;
};

}  // namespace KalvoraGames::UISystem
