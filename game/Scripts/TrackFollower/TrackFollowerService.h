#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/TrackFollower/ITrackFollowerService.h"
#include "game/Scripts/TrackFollower/TrackFollowerController.h"

namespace KalvoraGames::Zelvane {

// Steps the followers in the fixed loop under the TrackFollowerService slot, from the last to
// the first; a follower that finishes with IsDestroyOnFinish is destroyed in that step.
class TrackFollowerService final : public ITrackFollowerService, public virtual KalvoraGames::IDisposable {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    using Inject = Engine::DI::Deps<IGameLoopService>;

    explicit TrackFollowerService(std::shared_ptr<IGameLoopService> gameLoopService);
    ~TrackFollowerService() override;

    std::shared_ptr<ITrackFollowerController> CreateController(
        std::shared_ptr<TransformReference> transformReference,
        const TrackFollowerData& trackFollowerData) override;
    void DestroyController(const std::shared_ptr<ITrackFollowerController>& controller) override;
    void Pause(const std::shared_ptr<ITrackFollowerController>& controller) override;
    void Play(const std::shared_ptr<ITrackFollowerController>& controller) override;
    // Disposes every follower and leaves the loop; once.
    void Dispose() override;

    EState State() const { return _state; }
    const std::vector<std::shared_ptr<TrackFollowerController>>& Controllers() const { return _controllers; }

private:
    TrackFollowerController* Find(const std::shared_ptr<ITrackFollowerController>& controller) const;
    void HandleOnFixedUpdate(float deltaTime);

    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::vector<std::shared_ptr<TrackFollowerController>> _controllers;
    IGameLoopService::Handler _fixedUpdateHandler;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
