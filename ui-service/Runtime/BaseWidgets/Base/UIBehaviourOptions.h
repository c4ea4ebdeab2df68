#pragma once

namespace KalvoraGames::UISystem {

// Per-widget behaviour options; each widget kind takes its own derived type.
class UIBehaviourOptions {
public:
    virtual ~UIBehaviourOptions() = default;

    // Whether the widget's closing conditions close it with animation.
    bool Animated = true;
};

}  // namespace KalvoraGames::UISystem
