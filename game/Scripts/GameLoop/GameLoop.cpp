/*
 * Runs handlers in slot order once per pass and keeps the entries unchanged while a pass is under
 * way. The constructor turns the order list into a table of slots, each with a place and a
 * subscriber count, which later adds and removals consult. The loop's state decides whether a
 * change reaches the entries at once or waits in a queue that is emptied when the pass ends.
 */
#include "game/Scripts/GameLoop/GameLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/DI/Logger.h"

namespace KalvoraGames::Zelvane {

using EOrderName = IGameLoopService::EOrderName;

GameLoop::GameLoop(const std::vector<IGameLoopService::OrderArgs>& orderDatas) {
    for (std::size_t index = 0; index < orderDatas.size(); ++index) {
        const auto& args = orderDatas[index];
        // The list index becomes the slot's place: the first listed name gets 0 and runs before
        // the second, which gets 1.
        const IGameLoopService::OrderData data{args.OrderName, args.MaxSubscribers, static_cast<int>(index),
                                               0};
        if (!_orderDataDictionary.emplace(args.OrderName, data).second) {
            throw Engine::ArgumentException(fmt::format(
                "An item with the same key has already been added. Key: {0}", ToString(args.OrderName)));
        }
    }
}

const IGameLoopService::OrderData& GameLoop::GetOrderData(EOrderName orderName) const {
    const auto found = _orderDataDictionary.find(orderName);
    if (found == _orderDataDictionary.end()) {
        throw Engine::ArgumentException(
            fmt::format("The order name '{0}' is not in the game loop's order list", ToString(orderName)));
    }
    return found->second;
}

IGameLoopService::OrderData& GameLoop::OrderDataOf(EOrderName orderName) {
    return const_cast<IGameLoopService::OrderData&>(std::as_const(*this).GetOrderData(orderName));
}

bool GameLoop::CanAdd(EOrderName orderName) const {
    const auto& data = GetOrderData(orderName);
    // A limit other than Infinity works as one subscriber: a count of 0 lets the add through, a
    // count of 1 refuses it.
    return data.MaxSubscribers == IGameLoopService::EMaxSubscribers::Infinity || data.SubscribedCount <= 0;
}

void GameLoop::Add(const std::shared_ptr<GameLoopHandler>& handler) {
    if (!CanAdd(handler->OrderName)) {
        Engine::DI::Logger::Error(
            fmt::format("GameLoop can't add more subscribers to '{0}' order", ToString(handler->OrderName)));
        return;
    }
    // Counted before queueing, so a second add to a one-subscriber slot in the same pass is
    // refused although the first is not among the entries yet.
    ++OrderDataOf(handler->OrderName).SubscribedCount;
    if (_state == EState::Update) {
        _duringUpdateAddedHandlers.push_back(handler);
    } else {
        AddInternal(handler);
    }
}

void GameLoop::AddInternal(const std::shared_ptr<GameLoopHandler>& handler) {
    const int order = GetOrderData(handler->OrderName).Order;
    // Stops at the first entry with a greater place, which keeps equal places in adding order:
    // with places 0, 2, 2, 5 a new 2 goes just before the 5.
    const auto at = std::find_if(_loopDatas.begin(), _loopDatas.end(),
                                 [order](const GameLoopData& data) { return data.Order > order; });
    _loopDatas.insert(at, GameLoopData{order, handler});
}

bool GameLoop::TryRemove(const std::shared_ptr<IGameLoopHandler>& handler) {
    if (handler == nullptr) {
        return false;
    }
    const auto found = std::find_if(_loopDatas.begin(), _loopDatas.end(),
                                    [&handler](const GameLoopData& data) { return data.Handler == handler; });
    if (found == _loopDatas.end()) {
        return false;
    }
    auto& data = OrderDataOf(found->Handler->OrderName);
    if (data.SubscribedCount <= 0) {
        Engine::DI::Logger::Error("Subscribed count is zero or negative!");
        return false;
    }
    --data.SubscribedCount;
    if (_state == EState::Update) {
        // The entry stays in the list until the pass ends, so the indexes Update walks by do not
        // shift; a handler whose turn has not come still runs in this pass.
        _duringUpdateRemovedHandlers.push_back(handler);
    } else {
        _loopDatas.erase(found);
    }
    return true;
}

void GameLoop::Update(float deltaTime) {
    if (_state != EState::Idle) {
        // Disposed, or a handler of this pass runs the loop again: nothing to do.
        return;
    }
    _state = EState::Update;
    try {
        // By index: entries are only appended or removed after the pass, but a handler may
        // dispose the loop, which empties it.
        for (std::size_t index = 0; index < _loopDatas.size() && _state == EState::Update; ++index) {
            // A copy keeps the handler alive while it runs, whatever it removes.
            const auto handler = _loopDatas[index].Handler;
            if (handler->Action) {
                handler->Action(deltaTime);
            }
        }
    } catch (...) {
        // Must happen before the rethrow: it also sets the state back to Idle, and without that
        // every later pass would return at the first check.
        ApplyDeferred();
        throw;
    }
    ApplyDeferred();
}

void GameLoop::ApplyDeferred() {
    // A handler disposed the loop during the pass; going on would put queued entries back and set
    // the state to Idle again.
    if (_state == EState::Disposed) {
        return;
    }
    for (const auto& handler : std::exchange(_duringUpdateAddedHandlers, {})) {
        AddInternal(handler);
    }
    for (const auto& handler : std::exchange(_duringUpdateRemovedHandlers, {})) {
        std::erase_if(_loopDatas, [&handler](const GameLoopData& data) { return data.Handler == handler; });
    }
    _state = EState::Idle;
}

void GameLoop::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set before the entries are cleared, since a pass that is still running tests this state
    // before it takes the next handler.
    _state = EState::Disposed;
    _loopDatas.clear();
}

}  // namespace KalvoraGames::Zelvane
