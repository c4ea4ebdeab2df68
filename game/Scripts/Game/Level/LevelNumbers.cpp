/*
 * Does the arithmetic of level numbers in static functions without state; the caller owns the flag
 * that limits the error log.
 */
#include "game/Scripts/Game/Level/LevelNumbers.h"

#include <fmt/format.h>

#include <limits>

#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

int LevelNumbers::Wrap(int levelNumber, int maxLevel) {
    const int count = maxLevel < 1 ? 1 : maxLevel;
    const int number = levelNumber < 1 ? 1 : levelNumber;
    // With 3 levels, number 7 gives 1, while 6 leaves 0 and so becomes 3.
    const int remainder = number % count;
    return remainder == 0 ? count : remainder;
}

int LevelNumbers::Add(int level, int delta) {
    int sum = 0;
    // A sum can leave int's range only in the direction of delta, so its sign picks the end: the
    // largest int plus 1 stays the largest int.
    if (__builtin_add_overflow(level, delta, &sum)) {
        return delta > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

int LevelNumbers::ValidMaxLevel(int maxLevel, bool& errorLogged) {
    if (maxLevel >= 1) {
        return maxLevel;
    }
    if (!errorLogged) {
        errorLogged = true;
        Base::Log::Error(
            fmt::format("MaxLevel is {0}: the level count authored in the bootstrap scene's '_maxLevel' must "
                        "be at least 1; "
                        "levels wrap as if it were 1.",
                        maxLevel));
    }
    return 1;
}

}  // namespace KalvoraGames::Zelvane
