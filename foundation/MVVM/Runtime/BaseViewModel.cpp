/*
 * Sets the disposed flag before the hook and event run, so nested Dispose calls return at once.
 */
#include "foundation/MVVM/Runtime/BaseViewModel.h"

namespace KalvoraGames::MVVM {

void BaseViewModel::Dispose() {
    if (_hasDisposed) {
        return;
    }
    _hasDisposed = true;
    OnDispose();
    _onDisposed.Invoke();
}

}  // namespace KalvoraGames::MVVM
