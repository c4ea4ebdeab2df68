#pragma once

#include <functional>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"

namespace KalvoraGames::Zelvane {

// A disposable handle that runs its undo action once.
class CustomDisposableAction : public virtual KalvoraGames::IDisposable {
public:
    // Asserts that the action is present; a handle made without one counts as disposed.
    explicit CustomDisposableAction(std::function<void()> action);

    // Runs the action once. The handle is marked disposed before the action runs, so a
    // dispose from inside the action finds it disposed. Disposing a disposed handle raises
    // ObjectDisposedException naming "CustomDisposableAction".
    void Dispose() override;
    bool HasIdisposed() const { return !_action; }

private:
    std::function<void()> _action;
};

}  // namespace KalvoraGames::Zelvane
