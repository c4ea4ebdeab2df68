/*
 * Binds the widget base to EmbeddedWidgetBehaviourOptions and adds the embedded-widget marker,
 * leaving the layout and view model types to the deriving class.
 */
#pragma once

#include <memory>

#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/EmbeddedWidgetBehaviourOptions.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/IEmbeddedWidget.h"
#include "ui-service/Runtime/BaseWidgets/Base/UIWidget.h"

namespace KalvoraGames::UISystem {

template <class TLayout, class TViewModel>
class UIEmbeddedWidget : public UIWidget<TLayout, TViewModel, EmbeddedWidgetBehaviourOptions>, public virtual IEmbeddedWidget {
    using Base = UIWidget<TLayout, TViewModel, EmbeddedWidgetBehaviourOptions>;

protected:
    UIEmbeddedWidget() = default;

    // A new object on each call, so widgets never share their defaults.
    std::shared_ptr<EmbeddedWidgetBehaviourOptions> GetDefaultOptions() override { return std::make_shared<EmbeddedWidgetBehaviourOptions>(); }
};

}  // namespace KalvoraGames::UISystem
