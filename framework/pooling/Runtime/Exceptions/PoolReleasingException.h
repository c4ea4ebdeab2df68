#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/pooling/Runtime/Exceptions/PoolException.h"

namespace KalvoraGames::Pooling {

// A release of a key the pool holds no stack for.
class PoolReleasingException : public PoolException {
public:
    PoolReleasingException(const std::string& key, std::exception_ptr inner)
        : PoolException("Key: " + key + ", was not presented in pool.", std::move(inner)) {}
    explicit PoolReleasingException(const std::string& key) : PoolReleasingException(key, nullptr) {}
};

}  // namespace KalvoraGames::Pooling
