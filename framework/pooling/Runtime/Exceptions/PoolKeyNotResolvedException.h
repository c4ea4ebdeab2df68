#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/pooling/Runtime/Exceptions/PoolException.h"

namespace KalvoraGames::Pooling {

// A prototype provider has nothing under the key.
class PoolKeyNotResolvedException : public PoolException {
public:
    PoolKeyNotResolvedException(const std::string& key, std::exception_ptr inner)
        : PoolException("Can't resolve key: " + key + ".", std::move(inner)) {}
};

}  // namespace KalvoraGames::Pooling
