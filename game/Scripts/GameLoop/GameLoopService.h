#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "engine/Events/Subscription.h"
#include "foundation/Base/Runtime/Misc/IUpdateSender.h"
#include "game/Scripts/GameLoop/EGameLoopMoment.h"
#include "game/Scripts/GameLoop/GameLoop.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

// The level's game loop: three ordered loops driven by the frame relay, the frame loop by
// its update, the fixed loop by its fixed step and the late loop by its late update, each
// pass with the time step the relay received. Subscribes to the relay at construction.
class GameLoopService final : public IGameLoopService {
public:
    using Inject = Engine::DI::Deps<KalvoraGames::Base::IUpdateSender>;

    explicit GameLoopService(std::shared_ptr<KalvoraGames::Base::IUpdateSender> updateSender);
    ~GameLoopService() override;

    Handler AddUpdate(EOrderName orderName, Action action) override;
    Handler AddFixedUpdate(EOrderName orderName, Action action) override;
    Handler AddLateUpdate(EOrderName orderName, Action action) override;
    bool RemoveUpdate(const Handler& handler) override;
    bool RemoveFixedUpdate(const Handler& handler) override;
    bool RemoveLateUpdate(const Handler& handler) override;
    void Initialize(const std::vector<OrderArgs>& orderDatas) override;
    // Stops the three loops and leaves the relay; a second call does nothing.
    void Dispose() override;

    // nullptr before Initialize and after Dispose.
    const GameLoop* Loop(EGameLoopMoment moment) const { return _gameLoops[Index(moment)].get(); }

private:
    static std::size_t Index(EGameLoopMoment moment) { return static_cast<std::size_t>(moment); }
    Handler Add(EGameLoopMoment moment, EOrderName orderName, Action action);
    bool Remove(EGameLoopMoment moment, const Handler& handler);
    void RunPass(EGameLoopMoment moment, float deltaTime);

    std::shared_ptr<KalvoraGames::Base::IUpdateSender> _updateSender;
    // Shared so that a pass keeps its loop alive when a handler disposes the service.
    std::array<std::shared_ptr<GameLoop>, 3> _gameLoops;
    Engine::Subscription _onUpdate;
    Engine::Subscription _onFixedUpdate;
    Engine::Subscription _onLateUpdate;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
