#pragma once

#include <memory>
#include <vector>

#include "engine/Motion/Tweening/Tween.h"

namespace Utilities::Tweening {

// The tween handles of an ambient component: played while it is enabled, paused while it is
// disabled. Shared by the ambient tween components.
class AmbientTweens {
public:
    void Add(std::shared_ptr<::Engine::Tweening::Tween> tween);
    void PlayAll() const;
    void PauseAll() const;
    // Kills every tween without completing it and forgets them.
    void KillAll();
    // Forgets the tweens (linked ones die with their object).
    void Forget() { tweens.clear(); }

    std::vector<std::shared_ptr<::Engine::Tweening::Tween>> tweens;
};

// Flips a drawn value to + or - with the shared generator: + when the draw is above 0.5.
float DrawSign();

}  // namespace Utilities::Tweening
