#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/DI/Deps.h"
#include "foundation/Base/Runtime/Misc/ListSnapshot.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/Match/IMatchService.h"

namespace KalvoraGames::Zelvane {

// Gives every plane that reached the end of the track the next finish place, once per
// frame (slot MatchService) while the match is playing, and announces it: PlayerFinished
// for the user's plane, BotFinished for a bot. The listeners take the plane out of the
// race before the event returns. Standings are taken on every query: finished planes in
// finish order, then the planes still racing, farthest first. A query for one plane sorts
// the racing planes in a buffer kept from query to query and builds only that plane's entry;
// a query of several places reads and sorts them once.
class MatchService final : public IMatchService {
public:
    enum class EState { NotInited = 0, Inited = 1, Playing = 2, Finished = 3, Disposed = 4 };

    using Inject = Engine::DI::Deps<IAirplaneService, IGameLoopService, IGameEvents>;

    MatchService(std::shared_ptr<IAirplaneService> airplaneService,
                 std::shared_ptr<IGameLoopService> gameLoopService, std::shared_ptr<IGameEvents> gameEvents);
    ~MatchService() override;

    // Nothing to do; already complete.
    Engine::Task<> Initialize(
        std::shared_ptr<KalvoraGames::Base::IProgressReceiver> progressReceiver) override;

    std::optional<ParticipantInfo> FindUserPlayerParticipantInfo() const override;
    std::optional<ParticipantInfo> FindPlayerParticipantInfo(const PlayerUniqueId& playerId) const override;
    int FindUserPlayerPlace() const override;
    int FindPlayerPlace(const PlayerUniqueId& playerId) const override;
    // One reading and (at most) one sort of the racing planes for all of them.
    void FindPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const override;
    int FindUserAndPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const override;
    void ResetPlaces() override { _finishedParticipants.clear(); }
    void StartGame() override;
    void FinishGame() override { State = EState::Inited; }
    // Forgets the places and leaves the game loop; the state is kept.
    void Dispose() override;

    // Finished planes in finish order, then the racing ones by travelled distance.
    std::vector<ParticipantInfo> GetStandings() const;

    EState State = EState::NotInited;

private:
    // A racing plane with the distance it is ranked by.
    struct Racer {
        float Distance = 0.0f;
        const std::shared_ptr<IAirplaneLogic>* Airplane = nullptr;
    };
    // A standings entry found by a query: the finished entry, or the racing plane and its place.
    struct Found {
        const ParticipantInfo* Finished = nullptr;
        const IAirplaneLogic* Racing = nullptr;
        int Place = 0;
    };

    void HandleOnUpdate(float deltaTime);
    // The racing planes, farthest first, in _racing (valid until the plane list changes).
    // The sort is redone only when the list read (places in the plane list and distances)
    // differs from the one last sorted: the same input gives the same order.
    void SortRacing() const;
    static bool SameRacers(const std::vector<Racer>& a, const std::vector<Racer>& b);
    // The first standings entry that satisfies the predicate (on the finished entry, or on
    // the racing plane).
    template <class FinishedMatch, class RacingMatch>
    Found FindEntry(FinishedMatch&& finishedMatch, RacingMatch&& racingMatch) const;
    template <class FinishedMatch>
    const ParticipantInfo* FindFinishedEntry(FinishedMatch&& finishedMatch) const;
    // The first racing plane that satisfies the predicate, in _racing as last sorted.
    template <class RacingMatch>
    Found FindRacingEntry(RacingMatch&& racingMatch) const;
    // FindPlayerPlaces on _racing as last sorted.
    void FindSortedPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const;
    Found FindPlayerEntry(const PlayerUniqueId& playerId) const;
    static std::optional<ParticipantInfo> InfoOf(const Found& found);

    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<IGameEvents> _gameEvents;
    std::vector<ParticipantInfo> _finishedParticipants;
    Base::ListSnapshot<std::shared_ptr<IAirplaneLogic>> _airplanesSnapshot;
    mutable std::vector<Racer> _racing;
    // The planes as read by the last query, in list order, and the list _racing was sorted from.
    mutable std::vector<Racer> _read;
    mutable std::vector<Racer> _sortedFrom;
    // The ids of _racing, in its order, for a query of several places.
    mutable std::vector<PlayerUniqueId> _racingIds;
    IGameLoopService::Handler _updateHandler;
};

}  // namespace KalvoraGames::Zelvane
