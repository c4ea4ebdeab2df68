/*
 * Plays levels unattended by reading the shown screens and injecting touches. BeforeFrame looks at
 * the game at intervals and hands the shown objects to the handler of the current phase: Lobby
 * taps play, Race steers with a held finger, and Finish taps next. EndLevel then stores the result
 * and returns to Lobby, or to Done once enough levels are stored. The handlers share _current, the
 * result being built, and compare _lastTap with _phaseStart to know whether this phase has already
 * tapped. Running out of time leads to GiveUp, which also ends in Done.
 */
#include "app/AutoplayDriver.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "app/ScreenReader.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "game/Scripts/Input/DragComponent.h"
#include "game/Scripts/Misc/SharedConstants.h"
#include "game/Scripts/Track/TrackViewLayout.h"
#include "game/Scripts/UI/FinishScreen/FinishScreenViewLayout.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewLayout.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewLayout.h"

namespace App {
namespace {

using KalvoraGames::Zelvane::FinishScreenViewLayout;
using KalvoraGames::Zelvane::GameScreenViewLayout;
using KalvoraGames::Zelvane::LobbyScreenViewLayout;
using KalvoraGames::Zelvane::TrackViewLayout;

// The race finger and the tapping finger are apart, so a tap never has to wait for a lift.
constexpr int kRaceFinger = 0;
constexpr int kTapFinger = 1;
// Looks between refreshes of the obstacles seen (they move: windmills, gates).
constexpr int kObstacleRefreshLooks = 4;

// 1 gives "1 crash", while 0 and 2 give "0 crashes" and "2 crashes".
std::string Plural(int count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

// The camera whose picture is the screen: the main camera, else the first that draws to the
// screen rather than into a texture.
const Engine::Camera* ViewingCamera() {
    if (const Engine::Camera* main = Engine::Camera::main()) {
        return main;
    }
    for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (camera->targetTexture() == nullptr) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace

// The progress stream may be null, which silences the messages. It is not owned, so it must
// outlive the driver.
AutoplayDriver::AutoplayDriver(int levels, std::ostream* progress) : _levels(levels), _progress(progress) {}

AutoplayDriver::~AutoplayDriver() = default;

void AutoplayDriver::BeforeFrame() {
    const float now = Engine::Time::time();
    // Comes before the early return below, so a tap is lifted on the very next call, even between
    // looks or after the last level is done.
    if (_tapEnding) {
        Engine::Input::InjectTouch(kTapFinger, Engine::TouchPhase::Ended, _fingerPoint);
        _tapEnding = false;
    }
    if (_phase == Phase::Done || now < _nextLook) {
        return;
    }
    _nextLook = now + kLookInterval;
    // In the lobby a level counts as started only after the play tap, because _levelStart is set
    // there. Without this test, waiting for the lobby would be timed against the previous level's
    // start.
    const bool levelUnderWay = _phase != Phase::Lobby || _lastTap >= _phaseStart;
    if (levelUnderWay && now - _levelStart > kLevelTimeout) {
        GiveUp(fmt::format("level {}", _current.level), now);
        return;
    }
    _shown.Refresh();
    switch (_phase) {
        case Phase::Lobby:
            InLobby(now, _shown);
            break;
        case Phase::Race:
            InRace(now, _shown);
            break;
        case Phase::Finish:
            OnFinishScreen(now, _shown);
            break;
        case Phase::Done:
            break;
    }
}

void AutoplayDriver::InLobby(float now, ShownObjects& shown) {
    // The race screen is looked for first, so a lobby that is still shown during the change cannot
    // draw another tap.
    if (shown.FindShown<GameScreenViewLayout>() != nullptr) {
        _phase = Phase::Race;
        _raceStart = now;
        _steering.Reset();
        _crashWatch.Reset();
        // Starts at the limit so that the first look of the race finds the obstacles at once
        // instead of steering without them.
        _looksSinceObstacles = kObstacleRefreshLooks;
        return;
    }
    const auto* lobby = shown.FindShown<LobbyScreenViewLayout>();
    const bool tapped = _lastTap >= _phaseStart;
    // This limit covers only the wait before the first tap; afterwards the level timeout in
    // BeforeFrame takes over.
    if (!tapped && now - _phaseStart > kLobbyTimeout) {
        GiveUp("waiting for the lobby", now);
        return;
    }
    // A tap that had no effect is repeated, but not before the retap interval has passed.
    if (lobby == nullptr || now - _lastTap < kRetapInterval) {
        return;
    }
    const auto point = ScreenReader::TapPoint(lobby->PlayButton());
    if (!point) {
        return;
    }
    // Only the first tap opens a new result. A repeated tap keeps the level's start time, so
    // retries count towards its timeout.
    if (!tapped) {
        _current = LevelResult{};
        const auto* label = lobby->LevelNameLabel();
        _current.level = label != nullptr ? ScreenReader::FirstNumber(label->text()).value_or(0) : 0;
        _levelStart = now;
    }
    Tap(*point, now);
}

void AutoplayDriver::InRace(float now, ShownObjects& shown) {
    if (shown.FindShown<FinishScreenViewLayout>() != nullptr) {
        // The steering finger has to be released here, since no later look in the finish phase
        // touches it.
        LiftFinger();
        _current.raceTime = now - _raceStart;
        _phase = Phase::Finish;
        _phaseStart = now;
        return;
    }
    const auto* screen = shown.FindShown<GameScreenViewLayout>();
    if (screen == nullptr) {
        return;  // between screens: keep the finger where it is
    }
    // The race screen names the level raced.
    if (const auto* label = screen->LevelNameLabel.Get()) {
        // A label without a number leaves the last known value in place; progress and place are
        // read the same way.
        _current.level = ScreenReader::FirstNumber(label->text()).value_or(_current.level);
    }
    if (const auto* label = screen->LevelProgressLabel.Get()) {
        _current.progress = ScreenReader::FirstNumber(label->text()).value_or(_current.progress);
    }
    const auto* drag = screen->DragComponent.Get();
    const auto* area = drag != nullptr ? drag->RectTransform() : nullptr;
    const auto* track = shown.FindShown<TrackViewLayout>();
    const auto* spline = track != nullptr ? track->SplineComponent.Get() : nullptr;
    const auto* camera = ViewingCamera();
    if (area == nullptr || spline == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vector3 cameraPosition = camera->transform().position();
    _crashWatch.Look(cameraPosition, now);
    _current.crashes = _crashWatch.Crashes();
    // The count is raised before the test, so after a refresh the next three looks reuse the list
    // and the fourth renews it.
    if (++_looksSinceObstacles >= kObstacleRefreshLooks) {
        _obstacles = RaceSteering::FindObstacles(
            shown.OnLayer(KalvoraGames::Zelvane::SharedConstants::Layers::LevelObstacle));
        _looksSinceObstacles = 0;
    }
    const float fraction = _steering.Decide(cameraPosition, *spline, _obstacles);
    const Engine::Rect rect = area->WorldRect();
    // The steering's fraction is of the screen's width, while the finger must stay inside the drag
    // area, one unit from its edges. With a screen and area 1000 wide starting at 0, a fraction of
    // 1 gives 1000 and is held to 999.
    const float x = std::clamp(fraction * static_cast<float>(Engine::Screen::width()), rect.x + 1.0f,
                               rect.x + rect.width - 1.0f);
    // Sent again at each look with the same finger, so the game sees one continuous drag and not a
    // series of taps.
    Engine::Input::SetTouches({{kRaceFinger, Engine::Vector2(x, rect.center().y)}});
    _fingerDown = true;
}

void AutoplayDriver::OnFinishScreen(float now, ShownObjects& shown) {
    const auto* finish = shown.FindShown<FinishScreenViewLayout>();
    const bool tapped = _lastTap >= _phaseStart;
    if (finish == nullptr) {
        // The screen's absence means two things: before a tap it is not up yet and the driver
        // waits; after a tap it has closed and the level is over.
        if (tapped) {
            EndLevel(true);
        }
        return;
    }
    if (const auto* label = finish->PlaceLabel.Get()) {
        _current.place = ScreenReader::FirstNumber(label->text()).value_or(_current.place);
    }
    if (now - _lastTap < kRetapInterval) {
        return;
    }
    if (const auto point = ScreenReader::TapPoint(finish->NextButton.Get())) {
        Tap(*point, now);
    }
}

void AutoplayDriver::EndLevel(bool finished) {
    _current.finished = finished;
    if (finished) {
        // The last progress read during the race can be below 100, so a finished level is set to
        // full.
        _current.progress = 100;
    }
    _results.push_back(_current);
    if (_progress != nullptr && finished) {
        *_progress << fmt::format("autoplay: level {} finished: place {}, progress {}%, {:.2f} s, {}\n",
                                  _current.level, _current.place, _current.progress, _current.raceTime,
                                  Plural(_current.crashes, "crash", "crashes"));
    }
    _phase = static_cast<int>(_results.size()) >= _levels ? Phase::Done : Phase::Lobby;
    // Moves the phase's start past the tap on the finish screen, so that the lobby does not take
    // it for its own.
    _phaseStart = Engine::Time::time();
}

void AutoplayDriver::GiveUp(const std::string& what, float now) {
    LiftFinger();
    _gaveUp = true;
    // Worked out before _phase changes below. It decides both which start time the message counts
    // from and whether there is a level to record.
    const bool levelUnderWay = _phase != Phase::Lobby || _lastTap >= _phaseStart;
    if (_progress != nullptr) {
        if (levelUnderWay) {
            *_progress << fmt::format(
                "autoplay: gave up on {} after {:.0f} s of simulated time (progress {}%)\n", what,
                now - _levelStart, _current.progress);
        } else {
            *_progress << fmt::format("autoplay: gave up {} after {:.0f} s of simulated time\n", what,
                                      now - _phaseStart);
        }
    }
    if (levelUnderWay) {
        // If the race never began, _raceStart still belongs to an earlier level and lies before
        // _levelStart, so the race time is 0.
        _current.raceTime = _raceStart >= _levelStart ? now - _raceStart : 0.0f;
        _results.push_back(_current);
    }
    _phase = Phase::Done;
}

void AutoplayDriver::Tap(const Engine::Vector2& point, float now) {
    Engine::Input::InjectTouch(kTapFinger, Engine::TouchPhase::Began, point);
    // The point is kept because BeforeFrame must end the touch where it began.
    _fingerPoint = point;
    _tapEnding = true;
    _lastTap = now;
}

void AutoplayDriver::LiftFinger() {
    // The flag limits the call to a finger that is really down, so lifting twice does nothing.
    if (_fingerDown) {
        Engine::Input::SetTouches({});
        _fingerDown = false;
    }
}

std::string AutoplayDriver::Summary() const {
    std::string text = "  level  place  race time  crashes\n";
    int finished = 0;
    int crashes = 0;
    float raceTime = 0.0f;
    // Levels given up show "-" for their place and are not counted as finished, yet their crashes
    // and race time go into the totals.
    for (const LevelResult& result : _results) {
        const std::string place = result.finished ? std::to_string(result.place) : "-";
        text += fmt::format("  {:>5}  {:>5}  {:>8.2f} s  {:>7}{}\n", result.level, place, result.raceTime,
                            result.crashes, result.finished ? "" : "  (gave up)");
        finished += result.finished ? 1 : 0;
        crashes += result.crashes;
        raceTime += result.raceTime;
    }
    text += fmt::format("  {} of {} finished, {:.2f} s racing, {}\n", Plural(finished, "level", "levels"),
                        _levels, raceTime, Plural(crashes, "crash", "crashes"));
    return text;
}

}  // namespace App
