#pragma once

#include "ui-service/Runtime/BaseWidgets/Base/UIBehaviourOptions.h"

namespace KalvoraGames::UISystem {

class DialogueBehaviourOptions : public UIBehaviourOptions {
public:
    // Dims the screen behind the dialogue with the background fader.
    bool FadeBackground = false;
    // Closes the dialogue on a click anywhere else.
    bool CloseIfMisClick = false;
    // The fader's alpha, 0..1.
    float BackgroundTransparency = 1.0f;
};

}  // namespace KalvoraGames::UISystem
