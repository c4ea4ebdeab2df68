#pragma once

namespace KalvoraGames::Zelvane {

// Level numbers count from 1 without bound; scene numbers cycle through 1..MaxLevel.
class LevelNumbers {
public:
    // The scene number of a level number: a number below 1 counts as 1, then the remainder
    // by maxLevel, a remainder of 0 giving maxLevel. A maxLevel below 1 counts as 1.
    static int Wrap(int levelNumber, int maxLevel);
    // level + delta, held at the ends of int's range instead of overflowing.
    static int Add(int level, int delta);
    // maxLevel, or 1 when it is below 1; then, unless errorLogged is set already, logs an error
    // naming the authored field and sets errorLogged, so that each owner says it once.
    static int ValidMaxLevel(int maxLevel, bool& errorLogged);
};

}  // namespace KalvoraGames::Zelvane
