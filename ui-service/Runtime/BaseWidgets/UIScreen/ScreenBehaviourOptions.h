/*
 * Gives screens an options type of their own, adding nothing to UIBehaviourOptions.
 */
#pragma once

#include "ui-service/Runtime/BaseWidgets/Base/UIBehaviourOptions.h"

namespace KalvoraGames::UISystem {

class ScreenBehaviourOptions : public UIBehaviourOptions {};

}  // namespace KalvoraGames::UISystem
