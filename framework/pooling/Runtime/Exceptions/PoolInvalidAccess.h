#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/pooling/Runtime/Exceptions/PoolException.h"

namespace KalvoraGames::Pooling {

// An operation the pool refuses in its current state (busy warming, or disposed).
class PoolInvalidAccess : public PoolException {
public:
    // stateName: "Busy" or "Disposed".
    explicit PoolInvalidAccess(const std::string& stateName)
        : PoolException("Pool is not ready: " + stateName + ". Pool acces is forbiden.") {}
};

}  // namespace KalvoraGames::Pooling
