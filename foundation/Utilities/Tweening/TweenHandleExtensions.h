#pragma once

#include <memory>

#include "engine/DI/IDisposable.h"
#include "engine/Motion/Tweening/Tween.h"

namespace Utilities::Tweening {

// A tween as a disposable, for owners that keep their tweens with their subscriptions.
class TweenHandleExtensions {
public:
    TweenHandleExtensions() = delete;

    // Holds the tween until it completes. Dispose kills a tween that has not completed,
    // completing it first (end values, completion callbacks) when `complete` is true; after
    // the tween has completed, Dispose does nothing.
    class DisposableTween final : public ::Engine::IDisposable {
    public:
        DisposableTween(std::shared_ptr<::Engine::Tweening::Tween> tween, bool complete);
        void Dispose() override;

        // The tween while it has not completed, else null.
        std::shared_ptr<::Engine::Tweening::Tween> tween() const { return _state->tween; }
        bool complete() const noexcept { return _complete; }

    private:
        struct State {
            std::shared_ptr<::Engine::Tweening::Tween> tween;
        };
        // Shared with the tween's completion callback, which must not outlive this object.
        std::shared_ptr<State> _state;
        bool _complete;
    };

    static std::shared_ptr<DisposableTween> ToDisposable(std::shared_ptr<::Engine::Tweening::Tween> tween,
                                                         bool complete);
};

}  // namespace Utilities::Tweening
