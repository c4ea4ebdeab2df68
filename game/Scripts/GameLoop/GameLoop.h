#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/Scripts/GameLoop/GameLoopData.h"
#include "game/Scripts/GameLoop/GameLoopHandler.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

// One ordered loop: entries sorted by their slot's place in the order list (equal places
// in adding order), run once per pass. Additions and removals made during a pass are
// queued and applied when the pass ends, also when a handler fails.
class GameLoop {
public:
    enum class EState { Idle = 0, Update = 1, Disposed = 2 };

    // Raises Engine::ArgumentException when a name is listed twice.
    explicit GameLoop(const std::vector<IGameLoopService::OrderArgs>& orderDatas);

    // True when the slot takes Infinity subscribers or has none counted. Raises
    // Engine::ArgumentException for a slot that is not in the order list.
    bool CanAdd(IGameLoopService::EOrderName orderName) const;
    // Counts the handler at once; inserts it now, or after the pass when one is running.
    // A refused add logs an error and changes nothing.
    void Add(const std::shared_ptr<GameLoopHandler>& handler);
    // False for nullptr, for a handler the loop does not hold (one still queued for
    // addition included) and, with an error logged, for a slot whose count is not above 0.
    bool TryRemove(const std::shared_ptr<IGameLoopHandler>& handler);

    // One pass with the time step. A failing handler ends the pass: the handlers after it
    // miss this step, the queued changes are applied, the loop returns to Idle, and the
    // error propagates to the caller.
    void Update(float deltaTime);
    // Empties the loop; a second call does nothing.
    void Dispose();

    EState State() const { return _state; }
    const IGameLoopService::OrderData& GetOrderData(IGameLoopService::EOrderName orderName) const;
    // Entries now in the loop (queued additions not counted).
    int Count() const { return static_cast<int>(_loopDatas.size()); }

private:
    IGameLoopService::OrderData& OrderDataOf(IGameLoopService::EOrderName orderName);
    void AddInternal(const std::shared_ptr<GameLoopHandler>& handler);
    void ApplyDeferred();

    std::vector<GameLoopData> _loopDatas;
    std::vector<std::shared_ptr<GameLoopHandler>> _duringUpdateAddedHandlers;
    std::vector<std::shared_ptr<IGameLoopHandler>> _duringUpdateRemovedHandlers;
    std::map<IGameLoopService::EOrderName, IGameLoopService::OrderData> _orderDataDictionary;
    EState _state = EState::Idle;
};

}  // namespace KalvoraGames::Zelvane
