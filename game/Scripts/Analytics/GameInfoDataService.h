#pragma once

namespace KalvoraGames::Zelvane {

// Play statistics of the install, kept in the preferences: the number of starts
// ("GameInfoDataServiceSessionId"), the total play time in seconds
// ("GameInfoDataServiceTotalPlayTime") and the highest finished level
// ("GameInfoDataServiceMaxLevel"). They are written by Save only, and Save writes the
// preferences file at once, so a game killed after a pause keeps them.
class GameInfoDataService {
public:
    static constexpr const char* SessionIdKey = "GameInfoDataServiceSessionId";
    static constexpr const char* TotalPlayTimeKey = "GameInfoDataServiceTotalPlayTime";
    static constexpr const char* MaxLevelKey = "GameInfoDataServiceMaxLevel";

    // Reads the three values (missing ones as 0).
    void Load();
    // Writes the three values and saves the preferences; a failed save is logged.
    void Save();
    void IncrementSessionId();
    int GetSessionId();
    // The loaded total plus the unscaled seconds since the application started.
    float GetTotalPlaytime();
    // The next number of this run: 1 for the first call.
    int GetEventId() { return ++_eventId; }

    int MaxLevel() const { return _maxLevel; }
    // Keeps the larger of the stored and the given level number.
    void SetMaxLevel(int level);

private:
    int _sessionId = 0;
    float _totalPlaytime = 0.0f;
    int _eventId = 0;
    int _maxLevel = 0;
};

}  // namespace KalvoraGames::Zelvane
