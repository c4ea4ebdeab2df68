#include "foundation/Base/Runtime/Extensions/TimeExtensions.h"

#include <chrono>

namespace KalvoraGames::Base {
namespace {

// Milliseconds from 0001-01-01 to the Unix epoch 1970-01-01 (719162 days).
constexpr std::int64_t kMillisToUnixEpoch = 62135596800000;

}  // namespace

std::int64_t TimeExtensions::GlobalMillis() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kMillisToUnixEpoch + std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace KalvoraGames::Base
