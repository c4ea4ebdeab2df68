#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/pooling/Runtime/Exceptions/PoolException.h"

namespace KalvoraGames::Pooling {

// A synchronous get or prototype read of a key whose prototype the pool has not cached.
class PoolPrototypeNotCachedException : public PoolException {
public:
    PoolPrototypeNotCachedException(const std::string& key, std::exception_ptr inner)
        : PoolException("Prototype with key: " + key + " wasn't cached at pool.", std::move(inner)) {}
    explicit PoolPrototypeNotCachedException(const std::string& key)
        : PoolPrototypeNotCachedException(key, nullptr) {}
};

}  // namespace KalvoraGames::Pooling
