/*
 * Builds tooltips that can close on a timer, on a click on themselves or on a click elsewhere. The
 * flags in the options choose the triggers, and PrepareClosingConditions makes one condition for
 * each flag that is set. The conditions work independently, each holding the tooltip's reference
 * and the Animated setting.
 */
#pragma once

#include <memory>

#include "ui-service/Runtime/BaseWidgets/UITooltip/TooltipBehaviourOptions.h"
#include "ui-service/Runtime/BaseWidgets/UITooltip/ITooltip.h"
#include "ui-service/Runtime/BaseWidgets/Base/UIWidget.h"
#include "ui-service/Runtime/ClosingConditions/ClickClosingCondition.h"
#include "ui-service/Runtime/ClosingConditions/MisClickClosingCondition.h"
#include "ui-service/Runtime/ClosingConditions/TimerClosingCondition.h"

namespace KalvoraGames::UISystem {

template <class TLayout, class TViewModel>
class UITooltip : public UIWidget<TLayout, TViewModel, TooltipBehaviourOptions>, public virtual ITooltip {
    using Base = UIWidget<TLayout, TViewModel, TooltipBehaviourOptions>;

protected:
    UITooltip() = default;

    std::shared_ptr<TooltipBehaviourOptions> GetDefaultOptions() override { return std::make_shared<TooltipBehaviourOptions>(); }
    // From ClosingOptions, always in the order timer, own click, mis-click.
    typename Base::ClosingConditions PrepareClosingConditions() override {
        typename Base::ClosingConditions conditions;
        const auto* options = Base::Options();
        // The default flags are 1 | 2 = 3. The timer test gives 3 & 4 = 0 and fails, so the list
        // holds the own-click condition and then the mis-click one.
        const auto flags = options->ClosingOptions;
        if (HasFlag(flags, ITooltip::ClosingOptions::Timer)) {
            // Time is used only on this path; without the Timer flag its value has no effect here.
            conditions.push_back(
                std::make_shared<TimerClosingCondition>(this->Reference(), options->Animated, options->Time));
        }
        if (HasFlag(flags, ITooltip::ClosingOptions::TooltipClick)) {
            conditions.push_back(std::make_shared<ClickClosingCondition>(this->InputProvider(), this->Reference(),
                                                                         options->Animated));
        }
        if (HasFlag(flags, ITooltip::ClosingOptions::MisClick)) {
            conditions.push_back(std::make_shared<MisClickClosingCondition>(this->InputProvider(), this->Reference(),
                                                                            options->Animated));
        }
        return conditions;
    }
};

}  // namespace KalvoraGames::UISystem
