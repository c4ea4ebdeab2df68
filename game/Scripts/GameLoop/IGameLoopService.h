#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/GameLoop/IGameLoopHandler.h"

namespace KalvoraGames::Zelvane {

// Three ordered loops (frame update, fixed step, late frame) over one list of named
// slots. A service subscribes its per-step work under its own slot; the slot's place in
// the order list, not the time of subscription, decides when it runs. Additions and
// removals made while a loop runs take effect after that pass.
class IGameLoopService : public virtual KalvoraGames::IDisposable {
public:
    // Slot names. The values are identities only; the run order is the order list's.
    enum class EOrderName : std::int32_t {
        NotExisting = 0,
        AirplaneRegisterCollisions = 1,
        ObstacleRegisterCollisions = 2,
        AirplaneResolveCollisions = 3,
        ClearRgisteredCollisions = 4,
        GameplayInputService = 5,
        AnimatedTransformService = 6,
        TrackFollowerService = 7,
        AnimatedComponentService = 8,
        AirplanePhysicsService = 9,
        TrackPointService = 10,
        CheckPointService = 11,
        ObstacleService = 12,
        InterpolationService = 13,
        AirplanePilotService = 14,
        AirplaneViewService = 15,
        AirplaneSoundService = 16,
        ObstacleViewService = 17,
        GameplayCameraService = 18,
        GameplayState = 19,
        MatchService = 20,
    };

    // How many subscribers one slot takes in one loop.
    enum class EMaxSubscribers { One = 0, Infinity = 1 };

    // One entry of the order list.
    struct OrderArgs {
        EOrderName OrderName = EOrderName::NotExisting;
        EMaxSubscribers MaxSubscribers = EMaxSubscribers::One;
    };

    // One slot of one loop.
    struct OrderData {
        EOrderName OrderName = EOrderName::NotExisting;
        EMaxSubscribers MaxSubscribers = EMaxSubscribers::One;
        // The slot's index in the order list, from 0.
        int Order = 0;
        // Subscribers currently counted for this slot in this loop.
        int SubscribedCount = 0;
    };

    // Called with the time step in seconds: the frame's in the frame and late loops, the
    // fixed step's in the fixed loop.
    using Action = std::function<void(float)>;
    using Handler = std::shared_ptr<IGameLoopHandler>;

    // nullptr, with an error logged, when the slot already has its subscriber in that loop.
    virtual Handler AddUpdate(EOrderName orderName, Action action) = 0;
    virtual Handler AddFixedUpdate(EOrderName orderName, Action action) = 0;
    virtual Handler AddLateUpdate(EOrderName orderName, Action action) = 0;
    // A handler must go back to the loop it was added to. The result (whether an entry was
    // found) is informative; false before Initialize and after Dispose.
    virtual bool RemoveUpdate(const Handler& handler) = 0;
    virtual bool RemoveFixedUpdate(const Handler& handler) = 0;
    virtual bool RemoveLateUpdate(const Handler& handler) = 0;
    // Builds the three loops from the order list; adding is allowed only after it.
    virtual void Initialize(const std::vector<OrderArgs>& orderDatas) = 0;
};

// The slot's name as the design writes it ("MatchService"); its number when it has none.
std::string ToString(IGameLoopService::EOrderName orderName);

}  // namespace KalvoraGames::Zelvane
