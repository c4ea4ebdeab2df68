#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/pooling/Runtime/Exceptions/PoolException.h"

namespace KalvoraGames::Pooling {

// The prototype provider gave nothing (or a destroyed object) for the key.
class PoolPrototypeProviderException : public PoolException {
public:
    PoolPrototypeProviderException(const std::string& key, std::exception_ptr inner)
        : PoolException("Prototype provider was called with key: " + key + " and returned null.",
                        std::move(inner)) {}
    explicit PoolPrototypeProviderException(const std::string& key)
        : PoolPrototypeProviderException(key, nullptr) {}
};

}  // namespace KalvoraGames::Pooling
