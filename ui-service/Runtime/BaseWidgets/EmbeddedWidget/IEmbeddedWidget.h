#pragma once

#include "ui-service/Runtime/Core/IUIWidget.h"

namespace KalvoraGames::UISystem {

// Marks an embedded widget: a child inside another widget, mounted under its mount point.
class IEmbeddedWidget : public virtual IUIWidget {};

}  // namespace KalvoraGames::UISystem
