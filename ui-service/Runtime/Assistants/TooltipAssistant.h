/*
 * Parents a tooltip to the transform of the canvas holder's tooltip layer and leaves the other
 * hooks at their empty defaults.
 */
#pragma once

#include "engine/Scene/Transform.h"
#include "ui-service/Runtime/Assistants/TypedAssistant.h"
#include "ui-service/Runtime/BaseWidgets/UITooltip/ITooltip.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace KalvoraGames::UISystem {

// Mounts tooltips on the tooltip layer.
class TooltipAssistant final : public TypedAssistant<ITooltip> {
public:
    explicit TooltipAssistant(UICanvasHolder& canvasHolder) : _canvasHolder(canvasHolder) {}

protected:
    // The layer is looked up at each mount and dereferenced at once, so it must exist by then.
    void Mount(ITooltip* widget) override { widget->Mount(&_canvasHolder.LayerTooltip()->transform()); }

private:
    UICanvasHolder& _canvasHolder;
};

}  // namespace KalvoraGames::UISystem
