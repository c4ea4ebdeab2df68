/*
 * Outcome codes for a pool return; a value-initialised one reads Ok.
 */
#pragma once

#include <cstdint>

namespace KalvoraGames::Pooling {

enum class EReturnToPoolResult : std::int32_t { Ok = 0, FailedPoolIsNotOwner = 1 };

}  // namespace KalvoraGames::Pooling
