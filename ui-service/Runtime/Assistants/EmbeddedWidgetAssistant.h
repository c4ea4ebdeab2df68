#pragma once

#include "ui-service/Runtime/Assistants/TypedAssistant.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/IEmbeddedWidget.h"

namespace KalvoraGames::UISystem {

// Mounts an embedded widget under its mount point; without one its layout stays where it is
// (a facade stays inside its parent's layout).
class EmbeddedWidgetAssistant final : public TypedAssistant<IEmbeddedWidget> {
protected:
    void Mount(IEmbeddedWidget* widget) override {
        if (auto* mountPoint = widget->MountPoint()) {
            widget->Mount(mountPoint);
        }
    }
};

}  // namespace KalvoraGames::UISystem
