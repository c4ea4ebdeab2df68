#include "ui-service/Runtime/ClosingConditions/ClosingCondition.h"

namespace KalvoraGames::UISystem {

void ClosingCondition::Initialize() {
    if (!_over) {
        OnInitialize();
    }
}

void ClosingCondition::Stop() {
    if (_over) {
        return;
    }
    _over = true;
    OnStop();
}

void ClosingCondition::FireCondition() {
    if (_over) {
        return;
    }
    // The raise can close the widget, which drops the last owner of this condition.
    auto keepAlive = shared_from_this();
    _over = true;
    try {
        if (!_onConditionFired.IsEmpty()) {
            _onConditionFired.Invoke(*this);
        }
    } catch (...) {
        OnStop();
        throw;
    }
    OnStop();
}

}  // namespace KalvoraGames::UISystem
