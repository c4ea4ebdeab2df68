#pragma once

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// One layer hook per step of the UI service's flows; the root assistant hands each to the
// assistant of the widget's kind.
class Assistant {
public:
    virtual ~Assistant() = default;

    virtual void Mount(IUIWidget& widget) = 0;
    virtual void AssistPreOpening(IUIWidget& widget) = 0;
    virtual void AssistPreClosing(IUIWidget& widget) = 0;
    virtual void AssistPreHiding(IUIWidget& widget) = 0;
    virtual void AssistPreShowing(IUIWidget& widget) = 0;
    virtual void AssistAfterOpening(IUIWidget& widget) = 0;
    virtual void AssistAfterClosing(IUIWidget& widget) = 0;
    virtual void AssistAfterHiding(IUIWidget& widget) = 0;
    virtual void AssistAfterShowing(IUIWidget& widget) = 0;
};

}  // namespace KalvoraGames::UISystem
