#pragma once

#include <memory>

#include "engine/DI/IDisposable.h"

namespace KalvoraGames::MVVM {

// Collects disposables to be disposed together by the aggregator's owner.
class IAddOnlyDisposablesAggregator {
public:
    virtual ~IAddOnlyDisposablesAggregator() = default;
    virtual void Add(std::shared_ptr<::Engine::IDisposable> disposable) = 0;
};

}  // namespace KalvoraGames::MVVM
