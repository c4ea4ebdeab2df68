#pragma once

#include "ui-service/Runtime/Assistants/Assistant.h"

namespace KalvoraGames::UISystem {

// An assistant of one widget kind: each hook passes the widget as a TWidget (null when it is
// not one) to its typed twin, which does nothing unless overridden (Mount is required).
template <class TWidget>
class TypedAssistant : public Assistant {
public:
    void Mount(IUIWidget& widget) final { Mount(As(widget)); }
    void AssistPreOpening(IUIWidget& widget) final { AssistPreOpening(As(widget)); }
    void AssistPreClosing(IUIWidget& widget) final { AssistPreClosing(As(widget)); }
    void AssistPreHiding(IUIWidget& widget) final { AssistPreHiding(As(widget)); }
    void AssistPreShowing(IUIWidget& widget) final { AssistPreShowing(As(widget)); }
    void AssistAfterOpening(IUIWidget& widget) final { AssistAfterOpening(As(widget)); }
    void AssistAfterClosing(IUIWidget& widget) final { AssistAfterClosing(As(widget)); }
    void AssistAfterHiding(IUIWidget& widget) final { AssistAfterHiding(As(widget)); }
    void AssistAfterShowing(IUIWidget& widget) final { AssistAfterShowing(As(widget)); }

protected:
    virtual void Mount(TWidget* widget) = 0;
    virtual void AssistPreOpening(TWidget*) {}
    virtual void AssistPreClosing(TWidget*) {}
    virtual void AssistPreHiding(TWidget*) {}
    virtual void AssistPreShowing(TWidget*) {}
    virtual void AssistAfterOpening(TWidget*) {}
    virtual void AssistAfterClosing(TWidget*) {}
    virtual void AssistAfterHiding(TWidget*) {}
    virtual void AssistAfterShowing(TWidget*) {}

private:
    static TWidget* As(IUIWidget& widget) { return dynamic_cast<TWidget*>(&widget); }
};

}  // namespace KalvoraGames::UISystem
