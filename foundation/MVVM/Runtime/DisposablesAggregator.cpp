#include "foundation/MVVM/Runtime/DisposablesAggregator.h"

#include <utility>

namespace KalvoraGames::MVVM {

void DisposablesAggregator::Add(std::shared_ptr<::Engine::IDisposable> disposable) {
    if (!_disposables) {
        _disposables = std::make_unique<std::vector<std::shared_ptr<::Engine::IDisposable>>>();
    }
    _disposables->push_back(std::move(disposable));
}

void DisposablesAggregator::Dispose() {
    if (!_disposables) {
        return;
    }
    // By index: a disposal may add to the list; what it adds is disposed too.
    for (std::size_t i = 0; i < _disposables->size(); ++i) {
        auto entry = (*_disposables)[i];
        if (entry) {
            entry->Dispose();
        }
    }
    _disposables.reset();
}

}  // namespace KalvoraGames::MVVM
