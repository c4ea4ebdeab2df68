/*
 * Watches the planes each frame, gives those at the end of the track their finish places, and
 * answers queries about the standings. Finished planes live as stored entries with fixed places,
 * while racing planes are ranked on demand by distance and numbered after them. Place queries go
 * through a search of the finished entries and of a sorted buffer that SortRacing refreshes. The
 * buffers are mutable and shared by the const queries, so those queries must not run concurrently.
 * StartGame must be called before any finish is detected.
 */
#include "game/Scripts/Match/MatchService.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"

namespace KalvoraGames::Zelvane {

namespace {

// A plane without a physics controller counts as having travelled 0, so it ranks behind every
// plane with a positive distance.
float TraveledDistanceOf(const IAirplaneLogic& airplane) {
    const auto physics = airplane.PhysicsController();
    return physics == nullptr ? 0.0f : physics->TraveledDistance();
}

std::shared_ptr<const BotConfig> BotConfigOf(const IAirplaneLogic& airplane) {
    const auto pilot = airplane.AirplanePilot();
    return pilot == nullptr ? nullptr : pilot->BotConfig();
}

IMatchService::ParticipantInfo MakeInfo(const IAirplaneLogic& airplane, int place, bool hasFinished) {
    IMatchService::ParticipantInfo info;
    info.BotConfig = BotConfigOf(airplane);
    info.AirplaneConfigId = airplane.ConfigId();
    info.PlayerUniqueId = airplane.PlayerId();
    info.Place = place;
    info.HasFinished = hasFinished;
    return info;
}

}  // namespace

MatchService::MatchService(std::shared_ptr<IAirplaneService> airplaneService,
                           std::shared_ptr<IGameLoopService> gameLoopService,
                           std::shared_ptr<IGameEvents> gameEvents)
    : _airplaneService(std::move(airplaneService)),
      _gameLoopService(std::move(gameLoopService)),
      _gameEvents(std::move(gameEvents)) {
    // The callback captures a raw this, so the handler has to leave the loop before the service is
    // destroyed; the destructor sees to that through Dispose.
    _updateHandler = _gameLoopService->AddUpdate(IGameLoopService::EOrderName::MatchService,
                                                 [this](float deltaTime) { HandleOnUpdate(deltaTime); });
    State = EState::Inited;
}

MatchService::~MatchService() {
    Dispose();
}

Engine::Task<> MatchService::Initialize(
    std::shared_ptr<KalvoraGames::Base::IProgressReceiver> progressReceiver) {
    static_cast<void>(progressReceiver);
    return Engine::Task<>::CompletedTask();
}

void MatchService::StartGame() {
    // Cleared before play starts: an entry left from an earlier race would keep the plane with the
    // same id from being placed again and would push later places down.
    ResetPlaces();
    State = EState::Playing;
}

void MatchService::Dispose() {
    _finishedParticipants.clear();
    // The handler is nulled once removed, so the destructor can call this again after an explicit
    // Dispose.
    if (_updateHandler != nullptr) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler = nullptr;
    }
}

void MatchService::HandleOnUpdate(float deltaTime) {
    static_cast<void>(deltaTime);
    if (State != EState::Playing) {
        return;
    }
    // Most frames nobody reaches the end: the walk over a copy is only needed when someone
    // does (reaching it is a reading of each plane; the walk reads them again, unchanged).
    const auto& airplanes = _airplaneService->GetAirplanesInner();
    if (std::none_of(airplanes.begin(), airplanes.end(),
                     [&](const auto& airplane) { return _airplaneService->IsFinishReached(*airplane); })) {
        return;
    }
    // The finish handlers may change the plane list.
    _airplanesSnapshot.ForEach(airplanes, [&](const auto& airplane) {
        // The snapshot holds all planes, not just those that reached the end, so each is tested
        // again here.
        if (!_airplaneService->IsFinishReached(*airplane)) {
            return;
        }
        // One place per plane: a plane that already has one is not placed again.
        const auto playerId = airplane->PlayerId();
        if (std::any_of(_finishedParticipants.begin(), _finishedParticipants.end(),
                        [&](const ParticipantInfo& info) { return info.PlayerUniqueId == playerId; })) {
            return;
        }
        // The place is computed before the push: with two entries stored, the next plane gets 3.
        // Planes that arrive in the same frame are placed in plane list order. The entry is stored
        // before the event goes out, so a listener that asks for the place already finds it, and
        // being a copy it outlasts the plane's removal from the list.
        _finishedParticipants.push_back(
            MakeInfo(*airplane, static_cast<int>(_finishedParticipants.size()) + 1, true));
        const auto pilot = airplane->AirplanePilot();
        if (pilot != nullptr && pilot->IsUser()) {
            _gameEvents->PlayerFinished().Emit(airplane);
        } else {
            _gameEvents->BotFinished().Emit(airplane);
        }
    });
}

// The order is the one a sort of the plane list by travelled distance gives: the same
// comparisons in the same sort, on distances read once per plane.
void MatchService::SortRacing() const {
    _read.clear();
    for (const auto& airplane : _airplaneService->GetAirplanesInner()) {
        // Keeps the address of the list's own shared pointer, which avoids reference counting but
        // dangles once the list changes. That is why queries call this method before they touch
        // _racing.
        _read.push_back(Racer{TraveledDistanceOf(*airplane), &airplane});
    }
    if (SameRacers(_read, _sortedFrom)) {
        return;
    }
    // The unsorted reading is kept for the next comparison, since _racing is about to be reordered
    // and would no longer match a list read in plane order.
    _sortedFrom = _read;
    _racing = _read;
    // Farthest first: distances 120, 300 and 210 become 300, 210, 120. Equal distances have no
    // promised order, but skipping the sort for an unchanged reading keeps their places steady
    // between queries.
    std::sort(_racing.begin(), _racing.end(),
              [](const Racer& a, const Racer& b) { return a.Distance > b.Distance; });
}

// Distances are compared by bits, so a NaN equals itself and does not force a new sort on each
// query, while 0 and -0 count as different. Lists of different length are never the same.
bool MatchService::SameRacers(const std::vector<Racer>& a, const std::vector<Racer>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Racer& x, const Racer& y) {
        return x.Airplane == y.Airplane &&
               std::bit_cast<std::uint32_t>(x.Distance) == std::bit_cast<std::uint32_t>(y.Distance);
    });
}

std::vector<IMatchService::ParticipantInfo> MatchService::GetStandings() const {
    SortRacing();
    std::vector<ParticipantInfo> standings = _finishedParticipants;
    standings.reserve(standings.size() + _racing.size());
    for (const Racer& racer : _racing) {
        // Numbering continues from the finished entries: with two of them, the leading racer gets
        // 3. This relies on finished planes having left the plane list, as one still in it would
        // be listed twice.
        standings.push_back(MakeInfo(**racer.Airplane, static_cast<int>(standings.size()) + 1, false));
    }
    return standings;
}

template <class FinishedMatch, class RacingMatch>
MatchService::Found MatchService::FindEntry(FinishedMatch&& finishedMatch, RacingMatch&& racingMatch) const {
    // A finished entry answers the query without reading or sorting the planes. The pointer leads
    // into _finishedParticipants and holds only until that vector changes.
    if (const ParticipantInfo* info = FindFinishedEntry(finishedMatch)) {
        return Found{info, nullptr, info->Place};
    }
    SortRacing();
    return FindRacingEntry(racingMatch);
}

template <class FinishedMatch>
const IMatchService::ParticipantInfo* MatchService::FindFinishedEntry(FinishedMatch&& finishedMatch) const {
    const auto found = std::find_if(_finishedParticipants.begin(), _finishedParticipants.end(), finishedMatch);
    return found == _finishedParticipants.end() ? nullptr : &*found;
}

template <class RacingMatch>
MatchService::Found MatchService::FindRacingEntry(RacingMatch&& racingMatch) const {
    Found found;
    for (std::size_t i = 0; i < _racing.size(); ++i) {
        if (const IAirplaneLogic& airplane = **_racing[i].Airplane; racingMatch(airplane)) {
            // The index counts from 0 behind the finished planes: with two finished, index 0 gives
            // place 3.
            found = Found{nullptr, &airplane, static_cast<int>(_finishedParticipants.size() + i) + 1};
            break;
        }
    }
    // Without a match both pointers are null and the place is 0, which InfoOf turns into an empty
    // optional and the place queries return as it is.
    return found;
}

std::optional<IMatchService::ParticipantInfo> MatchService::InfoOf(const Found& found) {
    if (found.Finished != nullptr) {
        return *found.Finished;
    }
    if (found.Racing != nullptr) {
        // The full entry for a racing plane is built only here, so queries for the place alone
        // skip that work.
        return MakeInfo(*found.Racing, found.Place, false);
    }
    return std::nullopt;
}

namespace {

bool IsUserEntry(const IMatchService::ParticipantInfo& info) {
    return info.IsUser();
}
// The counterpart of IsUserEntry for a live plane: both take a null bot config as the mark of the
// user, so the answer stays the same when the plane finishes.
bool IsUserPlane(const IAirplaneLogic& airplane) {
    return BotConfigOf(airplane) == nullptr;
}

}  // namespace

std::optional<IMatchService::ParticipantInfo> MatchService::FindUserPlayerParticipantInfo() const {
    return InfoOf(FindEntry(IsUserEntry, IsUserPlane));
}

int MatchService::FindUserPlayerPlace() const {
    return FindEntry(IsUserEntry, IsUserPlane).Place;
}

std::optional<IMatchService::ParticipantInfo> MatchService::FindPlayerParticipantInfo(
    const PlayerUniqueId& playerId) const {
    return InfoOf(FindPlayerEntry(playerId));
}

int MatchService::FindPlayerPlace(const PlayerUniqueId& playerId) const {
    return FindPlayerEntry(playerId).Place;
}

void MatchService::FindPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const {
    SortRacing();
    FindSortedPlayerPlaces(playerIds, places);
}

// One reading for all: FindUserPlayerPlace would read the planes only when no finished entry
// is the user's, but a reading changes nothing and the places come out the same.
int MatchService::FindUserAndPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const {
    SortRacing();
    FindSortedPlayerPlaces(playerIds, places);
    if (const ParticipantInfo* info = FindFinishedEntry(IsUserEntry)) {
        return info->Place;
    }
    return FindRacingEntry(IsUserPlane).Place;
}

// The same first match FindPlayerEntry takes: finished entries first, then the racing planes
// in standings order.
void MatchService::FindSortedPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const {
    // The ids are collected once per call, so each lookup compares stored values instead of asking
    // every plane again.
    _racingIds.clear();
    for (const Racer& racer : _racing) {
        _racingIds.push_back((*racer.Airplane)->PlayerId());
    }
    const int finishedCount = static_cast<int>(_finishedParticipants.size());
    for (std::size_t i = 0; i < playerIds.size(); ++i) {
        const PlayerUniqueId& id = playerIds[i];
        const ParticipantInfo* finished =
            FindFinishedEntry([&](const ParticipantInfo& info) { return info.PlayerUniqueId == id; });
        if (finished != nullptr) {
            places[i] = finished->Place;
            continue;
        }
        const auto racing = std::find(_racingIds.begin(), _racingIds.end(), id);
        // With two finished planes, an id at racing index 1 gets 2 + 1 + 1 = 4, and an unknown id
        // gets 0. The write is unchecked, so places must be at least as long as playerIds.
        places[i] = racing == _racingIds.end()
                        ? 0
                        : finishedCount + static_cast<int>(racing - _racingIds.begin()) + 1;
    }
}

MatchService::Found MatchService::FindPlayerEntry(const PlayerUniqueId& playerId) const {
    return FindEntry([&](const ParticipantInfo& info) { return info.PlayerUniqueId == playerId; },
                     [&](const IAirplaneLogic& airplane) { return airplane.PlayerId() == playerId; });
}

}  // namespace KalvoraGames::Zelvane
