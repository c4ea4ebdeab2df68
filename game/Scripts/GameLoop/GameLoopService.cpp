/*
 * Connects the update sender's three signals to three separate loops built from one order list.
 * Adds and removals are routed by moment to the matching loop, which keeps its own counts, so a
 * one-subscriber slot can hold one handler in each. Initialize must come before the first add;
 * ticks that arrive earlier do nothing.
 */
#include "game/Scripts/GameLoop/GameLoopService.h"

#include <fmt/format.h>

#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

GameLoopService::GameLoopService(std::shared_ptr<KalvoraGames::Base::IUpdateSender> updateSender)
    : _updateSender(std::move(updateSender)) {
    // The callbacks hold a plain this, so the subscriptions must end before the service does; the
    // destructor sees to that through Dispose.
    _onUpdate = _updateSender->OnUpdate().Add([this](float dt) { RunPass(EGameLoopMoment::Update, dt); });
    _onFixedUpdate =
        _updateSender->OnFixedUpdate().Add([this](float dt) { RunPass(EGameLoopMoment::FixedUpdate, dt); });
    _onLateUpdate =
        _updateSender->OnLateUpdate().Add([this](float dt) { RunPass(EGameLoopMoment::LateUpdate, dt); });
}

GameLoopService::~GameLoopService() {
    Dispose();
}

void GameLoopService::Initialize(const std::vector<OrderArgs>& orderDatas) {
    // Built completely before any is kept, so a list error leaves the service as it was.
    std::array<std::shared_ptr<GameLoop>, 3> loops{std::make_shared<GameLoop>(orderDatas),
                                                   std::make_shared<GameLoop>(orderDatas),
                                                   std::make_shared<GameLoop>(orderDatas)};
    // Replaces earlier loops as a whole; handlers added to those are not carried over.
    _gameLoops = std::move(loops);
}

IGameLoopService::Handler GameLoopService::AddUpdate(EOrderName orderName, Action action) {
    return Add(EGameLoopMoment::Update, orderName, std::move(action));
}

IGameLoopService::Handler GameLoopService::AddFixedUpdate(EOrderName orderName, Action action) {
    return Add(EGameLoopMoment::FixedUpdate, orderName, std::move(action));
}

IGameLoopService::Handler GameLoopService::AddLateUpdate(EOrderName orderName, Action action) {
    return Add(EGameLoopMoment::LateUpdate, orderName, std::move(action));
}

IGameLoopService::Handler GameLoopService::Add(EGameLoopMoment moment, EOrderName orderName, Action action) {
    GameLoop* loop = _gameLoops[Index(moment)].get();
    if (loop == nullptr) {
        // Callers add only between Initialize and Dispose; refuse rather than crash.
        Log::Error(
            fmt::format("Can't add to order:{0}, game loop moment:{1}: the game loop is not initialized",
                        ToString(orderName), ToString(moment)));
        return nullptr;
    }
    // Asked before the handler is built, because GameLoop::Add only logs a refusal and the caller
    // would get a handler that never runs. A slot missing from the order list raises from CanAdd
    // instead of giving nullptr.
    if (!loop->CanAdd(orderName)) {
        Log::Error(fmt::format("Can't add more subscribers to order:{0}, game loop moment:{1}",
                               ToString(orderName), ToString(moment)));
        return nullptr;
    }
    auto handler = std::make_shared<GameLoopHandler>(orderName, std::move(action));
    loop->Add(handler);
    return handler;
}

bool GameLoopService::RemoveUpdate(const Handler& handler) {
    return Remove(EGameLoopMoment::Update, handler);
}

bool GameLoopService::RemoveFixedUpdate(const Handler& handler) {
    return Remove(EGameLoopMoment::FixedUpdate, handler);
}

bool GameLoopService::RemoveLateUpdate(const Handler& handler) {
    return Remove(EGameLoopMoment::LateUpdate, handler);
}

bool GameLoopService::Remove(EGameLoopMoment moment, const Handler& handler) {
    GameLoop* loop = _gameLoops[Index(moment)].get();
    // False before Initialize and after Dispose. The moment must match the add: a handler from
    // AddUpdate is not found by RemoveLateUpdate.
    return loop != nullptr && loop->TryRemove(handler);
}

void GameLoopService::RunPass(EGameLoopMoment moment, float deltaTime) {
    // A copy of the pointer, since a handler may dispose the service, which empties the array
    // while this loop's pass is still on the stack.
    const auto loop = _gameLoops[Index(moment)];
    if (loop) {
        loop->Update(deltaTime);
    }
}

void GameLoopService::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    for (const auto& loop : _gameLoops) {
        if (loop) {
            // Releasing the pointers below would not be enough: a pass in progress holds its own
            // reference and stops only when its loop is marked disposed.
            loop->Dispose();
        }
    }
    _onUpdate.Dispose();
    _onFixedUpdate.Dispose();
    _onLateUpdate.Dispose();
    _gameLoops = {};
}

}  // namespace KalvoraGames::Zelvane
