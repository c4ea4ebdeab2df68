/*
 * Binds the widget base to ScreenBehaviourOptions and adds the screen marker.
 */
#pragma once

#include <memory>

#include "ui-service/Runtime/BaseWidgets/UIScreen/ScreenBehaviourOptions.h"
#include "ui-service/Runtime/BaseWidgets/UIScreen/IScreen.h"
#include "ui-service/Runtime/BaseWidgets/Base/UIWidget.h"

namespace KalvoraGames::UISystem {

template <class TLayout, class TViewModel>
class UIScreen : public UIWidget<TLayout, TViewModel, ScreenBehaviourOptions>, public virtual IScreen {
    using Base = UIWidget<TLayout, TViewModel, ScreenBehaviourOptions>;

protected:
    // Protected, so the class can serve only as a base.
    UIScreen() = default;

    // A new object on each call, so screens never share their defaults.
    std::shared_ptr<ScreenBehaviourOptions> GetDefaultOptions() override { return std::make_shared<ScreenBehaviourOptions>(); }
};

}  // namespace KalvoraGames::UISystem
