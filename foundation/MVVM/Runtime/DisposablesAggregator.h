#pragma once

#include <memory>
#include <vector>

#include "foundation/MVVM/Runtime/IDisposablesAggregator.h"

namespace KalvoraGames::MVVM {

// Disposes what was added, in insertion order, and is then empty (it can be filled again).
// No checks: a disposable added twice is disposed twice. If one disposal throws, the rest
// are not disposed, the list stays and the error reaches the caller. The list is made at the
// first Add.
class DisposablesAggregator : public IDisposablesAggregator {
public:
    void Add(std::shared_ptr<::Engine::IDisposable> disposable) override;
    void Dispose() override;

    std::size_t Count() const { return _disposables ? _disposables->size() : 0; }

private:
    std::unique_ptr<std::vector<std::shared_ptr<::Engine::IDisposable>>> _disposables;
};

}  // namespace KalvoraGames::MVVM
