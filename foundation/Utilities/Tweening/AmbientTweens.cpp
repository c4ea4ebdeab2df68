/*
 * Keeps a group of tweens that are played, paused and killed together, and separately draws a
 * random sign. Add turns null away, and the loops rely on that when they call each entry
 * unchecked.
 */
#include "foundation/Utilities/Tweening/AmbientTweens.h"

#include <utility>

#include "foundation/Utilities/Numbers/RandomExtensions.h"

namespace Utilities::Tweening {

void AmbientTweens::Add(std::shared_ptr<::Engine::Tweening::Tween> tween) {
    if (tween) {
        tweens.push_back(std::move(tween));
    }
}

void AmbientTweens::PlayAll() const {
    for (const auto& tween : tweens) {
        tween->Play();
    }
}

void AmbientTweens::PauseAll() const {
    for (const auto& tween : tweens) {
        tween->Pause();
    }
}

void AmbientTweens::KillAll() {
    for (const auto& tween : tweens) {
        tween->Kill(false);
    }
    // Drops the shared pointers, so a later PlayAll does nothing until tweens are added again.
    tweens.clear();
}

float DrawSign() {
    using Utilities::Numbers::RandomExtensions;
    return RandomExtensions::RangeFloat01(RandomExtensions::Random()) > 0.5f ? 1.0f : -1.0f;
}

}  // namespace Utilities::Tweening
