/*
 * Wraps a tween so that disposing the wrapper kills it, and lets go of the tween once it
 * completes.
 */
#include "foundation/Utilities/Tweening/TweenHandleExtensions.h"

#include <utility>

#include "foundation/Utilities/Tweening/TweenUtility.h"

namespace Utilities::Tweening {

TweenHandleExtensions::DisposableTween::DisposableTween(std::shared_ptr<::Engine::Tweening::Tween> tween,
                                                        bool complete)
    : _state(std::make_shared<State>()), _complete(complete) {
    _state->tween = std::move(tween);
    if (_state->tween) {
        // The callback holds the state weakly: a strong pointer would close a cycle of state,
        // tween and callback, and keep the state alive after the wrapper is gone.
        TweenUtility::AddOnComplete(_state->tween, [weak = std::weak_ptr<State>(_state)] {
            if (auto state = weak.lock()) {
                state->tween = nullptr;
            }
        });
    }
}

void TweenHandleExtensions::DisposableTween::Dispose() {
    // The state is emptied before Kill, so a second Dispose, even one made from a completion
    // callback, finds nothing to kill.
    auto tween = std::move(_state->tween);
    _state->tween = nullptr;
    if (tween) {
        tween->Kill(_complete);
    }
}

std::shared_ptr<TweenHandleExtensions::DisposableTween> TweenHandleExtensions::ToDisposable(
    std::shared_ptr<::Engine::Tweening::Tween> tween, bool complete) {
    return std::make_shared<DisposableTween>(std::move(tween), complete);
}

}  // namespace Utilities::Tweening
