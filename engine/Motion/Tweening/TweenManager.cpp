/*
 * Keeps the process-wide list of tweens and steps it from a ticker on the main scheduler,
 * registered when a tween is added and none is in place. Each pass kills tweens whose link is
 * broken, advances the playing ones, then sweeps out those that were killed or became nested. The
 * list and the ticker flag sit in one shared state, which the ticker's guard watches weakly, so
 * dropping the ticker also empties the list.
 */
#include "engine/Motion/Tweening/TweenManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Tweening/Tween.h"
#include "engine/Tasks/PlayerLoopTiming.h"
#include "engine/Tasks/TaskScheduler.h"

namespace Engine::Tweening {

namespace {

struct State {
    std::vector<std::shared_ptr<Tween>> tweens;
    bool tickerRegistered = false;
};

// Held by shared_ptr so that a guard destroyed after the state, at process exit for example, finds
// its weak pointer expired and does nothing.
std::shared_ptr<State>& SharedState() {
    static auto state = std::make_shared<State>();
    return state;
}

// Lives inside the scheduler's ticker. The scheduler drops its tickers when the world is
// reset; the guard's destruction then tells the manager to forget its tweens and to
// register again with the next tween.
class TickerGuard {
public:
    explicit TickerGuard(std::weak_ptr<State> state) : _state(std::move(state)) {}
    TickerGuard(const TickerGuard&) = delete;
    TickerGuard& operator=(const TickerGuard&) = delete;
    ~TickerGuard() {
        if (auto state = _state.lock()) {
            state->tickerRegistered = false;
            // Moved to a local that dies last, so code run by the tweens' destructors sees an
            // empty list, not one half cleared.
            auto dropped = std::move(state->tweens);
            state->tweens.clear();
        }
    }

private:
    std::weak_ptr<State> _state;
};

void EnsureTicker(State& state) {
    if (state.tickerRegistered) {
        return;
    }
    state.tickerRegistered = true;
    // Copies of the lambda share one guard, whose destructor runs once, when the last copy goes.
    auto guard = std::make_shared<TickerGuard>(SharedState());
    Tasks::TaskScheduler::Main().AddTicker(Tasks::PlayerLoopTiming::Update,
                                           [guard] { TweenManager::Update(); });
}

}  // namespace

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) {
        return;
    }
    auto& state = *SharedState();
    EnsureTicker(state);
    state.tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    auto& state = *SharedState();
    if (state.tweens.empty()) {
        return;
    }
    const auto frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // A copy: callbacks may make new tweens, which wait for the next frame anyway.
    const auto tweens = state.tweens;
    // The copy also owns its tweens, so each outlives the loop even if a callback clears the list.
    for (const auto& tween : tweens) {
        // Tested at each step because a callback earlier in this pass may have killed or nested
        // this tween.
        if (!tween->IsActive() || tween->IsNested()) {
            continue;
        }
        try {
            // Comes before the playing test, so a paused tween also dies with its object.
            if (tween->LinkBroken()) {
                tween->Kill(false);
                continue;
            }
            // A tween made in frame 10 gets its first delta in frame 11.
            if (!tween->IsPlaying() || tween->_createdFrame == frame) {
                continue;
            }
            tween->Advance(tween->isIndependentUpdate() ? unscaled : scaled);
        } catch (...) {
            // A failing callback would fail again every frame: log it and drop the tween.
            Console::Exception(std::current_exception());
            // Clears the flag directly, so OnKill does not run here; the sweep below removes the
            // tween.
            tween->_active = false;
        }
    }
    // Sweeps the live list, not the copy, which keeps tweens added by callbacks during the loop.
    std::erase_if(SharedState()->tweens, [](const std::shared_ptr<Tween>& tween) {
        return !tween->IsActive() || tween->IsNested();
    });
}

// Tweens made by callbacks during the loop are not in the copy and survive.
void TweenManager::KillAll(bool complete) {
    const auto tweens = SharedState()->tweens;
    for (const auto& tween : tweens) {
        tween->Kill(complete);
    }
    std::erase_if(SharedState()->tweens,
                  [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
}

// Paused tweens count too, as do completed ones kept alive with auto-kill off.
std::size_t TweenManager::ActiveCount() {
    const auto& tweens = SharedState()->tweens;
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->IsNested();
    }));
}

// The ticker stays registered, so the next Add reuses it.
void TweenManager::Clear() {
    auto dropped = std::move(SharedState()->tweens);
    SharedState()->tweens.clear();
}

}  // namespace Engine::Tweening
