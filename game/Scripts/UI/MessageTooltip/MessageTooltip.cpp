/*
 * Ties the tooltip's layout, widget and view model together for the UI service and enters the
 * layout in the component registry; it has no logic of its own.
 */
#include "game/Scripts/UI/MessageTooltip/MessageTooltip.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "game/Scripts/UI/MessageTooltip/MessageTooltipViewModel.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(KalvoraGames::Zelvane::MessageTooltipViewLayout,
                                    KalvoraGames::Zelvane::MessageTooltip,
                                    KalvoraGames::Zelvane::MessageTooltipViewModel);

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::MessageTooltipViewLayout)
