#pragma once

#include <cstddef>
#include <memory>

namespace Engine::Tweening {

class Tween;

// The process-wide runner of tweens. It advances every playing tween once per frame, in
// the Update phase of the main task scheduler (after the components' Update), and forgets
// killed ones. A tween is first advanced in the frame after the one it was made in. A world
// reset (a new EngineLoop clears the scheduler) drops every tween without callbacks.
class TweenManager {
public:
    TweenManager() = delete;

    // Takes a new tween (Tweener::Create and Sequence::Create call this).
    static void Add(std::shared_ptr<Tween> tween);
    // The per-frame advance; normally called by the scheduler's ticker.
    static void Update();
    // Kills every running tween, completing each first when asked.
    static void KillAll(bool complete = false);
    // Running tweens that the engine drives directly (sequences count once).
    static std::size_t ActiveCount();
    // Forgets every tween without callbacks.
    static void Clear();
};

}  // namespace Engine::Tweening
