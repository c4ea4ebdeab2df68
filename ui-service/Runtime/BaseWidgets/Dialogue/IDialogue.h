#pragma once

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// Marks a dialogue: mounted on the dialogue layer, may dim the background.
class IDialogue : public virtual IUIWidget {};

}  // namespace KalvoraGames::UISystem
