#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/pooling/Runtime/Exceptions/PoolException.h"

namespace KalvoraGames::Pooling {

// A pre-warm or prototype caching failed at the key; the cause is the inner exception.
class PoolWarmingException : public PoolException {
public:
    PoolWarmingException(const std::string& key, std::exception_ptr inner)
        : PoolException("Exception while worming key: " + key + ".", std::move(inner)) {}
};

}  // namespace KalvoraGames::Pooling
