/*
 * Parents a screen to the transform of the canvas holder's screen layer and leaves the other hooks
 * at their empty defaults.
 */
#pragma once

#include "engine/Scene/Transform.h"
#include "ui-service/Runtime/Assistants/TypedAssistant.h"
#include "ui-service/Runtime/BaseWidgets/UIScreen/IScreen.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace KalvoraGames::UISystem {

// Mounts screens on the screen layer.
class ScreenAssistant final : public TypedAssistant<IScreen> {
public:
    explicit ScreenAssistant(UICanvasHolder& canvasHolder) : _canvasHolder(canvasHolder) {}

protected:
    // The layer is looked up at each mount and dereferenced at once, so it must exist by then.
    void Mount(IScreen* widget) override { widget->Mount(&_canvasHolder.LayerScreen()->transform()); }

private:
    UICanvasHolder& _canvasHolder;
};

}  // namespace KalvoraGames::UISystem
