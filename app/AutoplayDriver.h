#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/CrashWatch.h"
#include "app/RaceSteering.h"
#include "app/ScreenReader.h"
#include "app/ShownObjects.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace KalvoraGames::Zelvane {
class FinishScreenViewLayout;
class GameScreenViewLayout;
class LobbyScreenViewLayout;
}  // namespace KalvoraGames::Zelvane

namespace App {

// Plays the game as a person would, only through the screen: it reads what the loaded scenes
// show (the lobby's play button, the race screen's drag area and labels, the camera's view of
// the track and its obstacles, the finish screen's place and next button) and answers with
// injected touches, which the event system routes as it routes a finger. It never calls the
// game's services.
//
// Per level: wait for the lobby and tap play; hold a finger on the race screen's drag area,
// steering (RaceSteering); on the finish screen read the place and tap next. A level that
// takes longer than kLevelTimeout simulated seconds from the tap on play, or a lobby that
// does not show within kLobbyTimeout, is given up (said, and the run ends).
//
// Call BeforeFrame once before every frame: what it injects is that frame's input.
class AutoplayDriver {
public:
    static constexpr float kLobbyTimeout = 60.0f;
    static constexpr float kLevelTimeout = 300.0f;
    // Simulated seconds between looks at the screen, and before a tap is tried again.
    static constexpr float kLookInterval = 0.05f;
    static constexpr float kRetapInterval = 1.0f;

    struct LevelResult {
        int level = 0;       // as the lobby named it
        int place = 0;       // as the finish screen showed it; 0 when not finished
        float raceTime = 0;  // simulated seconds from the race screen to the finish screen
        int crashes = 0;
        int progress = 0;  // percent, as the race screen last showed it
        bool finished = false;
    };

    // `progress` gets one line per level as it ends (null: none).
    AutoplayDriver(int levels, std::ostream* progress);
    ~AutoplayDriver();
    AutoplayDriver(const AutoplayDriver&) = delete;
    AutoplayDriver& operator=(const AutoplayDriver&) = delete;

    void BeforeFrame();
    // Every level played, or one given up.
    bool Done() const noexcept { return _phase == Phase::Done; }
    bool GaveUp() const noexcept { return _gaveUp; }
    const std::vector<LevelResult>& Results() const noexcept { return _results; }
    // The per-level table and the totals.
    std::string Summary() const;

private:
    enum class Phase { Lobby, Race, Finish, Done };

    // Each phase reads the screen from the objects shown at this look.
    void InLobby(float now, ShownObjects& shown);
    void InRace(float now, ShownObjects& shown);
    void OnFinishScreen(float now, ShownObjects& shown);
    void EndLevel(bool finished);
    void GiveUp(const std::string& what, float now);
    // A touch that begins now and ends in the next frame.
    void Tap(const Engine::Vector2& point, float now);
    void LiftFinger();

    int _levels;
    std::ostream* _progress;
    Phase _phase = Phase::Lobby;
    bool _gaveUp = false;
    std::vector<LevelResult> _results;
    LevelResult _current;

    float _phaseStart = 0.0f;
    float _levelStart = 0.0f;
    float _raceStart = -1.0f;
    float _nextLook = 0.0f;
    float _lastTap = -1000.0f;
    bool _tapEnding = false;
    bool _fingerDown = false;
    Engine::Vector2 _fingerPoint;

    RaceSteering _steering;
    std::vector<RaceSteering::Obstacle> _obstacles;
    // The objects shown at the current look, kept from look to look while the scenes' trees
    // stay the same.
    ShownObjects _shown;
    int _looksSinceObstacles = 0;
    CrashWatch _crashWatch;
};

}  // namespace App
