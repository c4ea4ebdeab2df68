#pragma once

#include <memory>
#include <optional>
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
// race before the event returns. Standings are built on every query: finished planes in
// finish order, then the planes still racing, farthest first.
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
    void ResetPlaces() override { _finishedParticipants.clear(); }
    void StartGame() override;
    void FinishGame() override { State = EState::Inited; }
    // Forgets the places and leaves the game loop; the state is kept.
    void Dispose() override;

    // Finished planes in finish order, then the racing ones by travelled distance.
    std::vector<ParticipantInfo> GetStandings() const;

    EState State = EState::NotInited;

private:
    void HandleOnUpdate(float deltaTime);

    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<IGameEvents> _gameEvents;
    std::vector<ParticipantInfo> _finishedParticipants;
    Base::ListSnapshot<std::shared_ptr<IAirplaneLogic>> _airplanesSnapshot;
    IGameLoopService::Handler _updateHandler;
};

}  // namespace KalvoraGames::Zelvane
