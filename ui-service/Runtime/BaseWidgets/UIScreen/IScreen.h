#pragma once

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// Marks a screen: mounted on the screen layer.
class IScreen : public virtual IUIWidget {};

}  // namespace KalvoraGames::UISystem
