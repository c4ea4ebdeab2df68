#pragma once

namespace KalvoraGames::Zelvane {

// Statistics of the running race, read by the level-end event: race time in seconds, the
// race time of the player's first crash, and the number of the player's crashes. Shared by
// every level of a run; the race state resets it at every race entry.
class FinishDataService {
public:
    float LevelTimeReal = 0.0f;
    float FirstCrushTime = 0.0f;
    int AmountCrushes = 0;

    void Reset() {
        LevelTimeReal = 0.0f;
        FirstCrushTime = 0.0f;
        AmountCrushes = 0;
        _isFirstCrush = false;
    }
    // Records the race time of the first crash after a reset; later calls do nothing.
    void SetFirstCrush() {
        if (_isFirstCrush) {
            return;
        }
        _isFirstCrush = true;
        FirstCrushTime = LevelTimeReal;
    }

private:
    bool _isFirstCrush = false;
};

}  // namespace KalvoraGames::Zelvane
