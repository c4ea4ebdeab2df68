/*
 * Gives dialogue widgets their options type, the dialogue marker and a closing rule that follows
 * from the options. A concrete dialogue derives from it and supplies the layout and view model
 * types.
 */
#pragma once

#include <memory>

#include "ui-service/Runtime/BaseWidgets/Dialogue/DialogueBehaviourOptions.h"
#include "ui-service/Runtime/BaseWidgets/Dialogue/IDialogue.h"
#include "ui-service/Runtime/BaseWidgets/Base/UIWidget.h"
#include "ui-service/Runtime/ClosingConditions/MisClickClosingCondition.h"

namespace KalvoraGames::UISystem {

template <class TLayout, class TViewModel>
class UIDialogue : public UIWidget<TLayout, TViewModel, DialogueBehaviourOptions>, public virtual IDialogue {
    using Base = UIWidget<TLayout, TViewModel, DialogueBehaviourOptions>;

protected:
    UIDialogue() = default;

    // A new object on each call, so no two widgets share one set of defaults.
    std::shared_ptr<DialogueBehaviourOptions> GetDefaultOptions() override { return std::make_shared<DialogueBehaviourOptions>(); }
    // A mis-click condition when CloseIfMisClick is set.
    typename Base::ClosingConditions PrepareClosingConditions() override {
        typename Base::ClosingConditions conditions;
        const auto* options = Base::Options();
        // False in the default options, so an untouched dialogue gets an empty list from here.
        if (options->CloseIfMisClick) {
            conditions.push_back(std::make_shared<MisClickClosingCondition>(this->InputProvider(), this->Reference(),
                                                                            options->Animated));
        }
        return conditions;
    }
};

}  // namespace KalvoraGames::UISystem
