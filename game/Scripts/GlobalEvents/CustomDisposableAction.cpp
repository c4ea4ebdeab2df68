/*
 * Keeps the undo action in a single field whose emptiness is the disposed flag.
 */
#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"

#include <utility>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/GlobalEvents/ObjectDisposedException.h"

namespace KalvoraGames::Zelvane {

CustomDisposableAction::CustomDisposableAction(std::function<void()> action) : _action(std::move(action)) {
    KalvoraGames::Base::Log::Assert(static_cast<bool>(_action), "");
}

void CustomDisposableAction::Dispose() {
    if (!_action) {
        throw ObjectDisposedException("CustomDisposableAction");
    }
    // Moved to a local, the action stays alive even if running it destroys this handle.
    auto action = std::exchange(_action, nullptr);
    action();
}

}  // namespace KalvoraGames::Zelvane
