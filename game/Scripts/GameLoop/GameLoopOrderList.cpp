/*
 * Builds the slot sequence for a level's loops and checks a sequence for slots left out. Position
 * is what counts: GameLoop takes each entry's index as its place in the pass, so moving a name
 * here changes when its handler runs.
 */
#include "game/Scripts/GameLoop/GameLoopOrderList.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using EOrderName = IGameLoopService::EOrderName;

std::vector<IGameLoopService::OrderArgs> GameLoopOrderList::CreateLevelOrder() {
    const EOrderName physics[] = {
        EOrderName::AirplaneRegisterCollisions, EOrderName::ObstacleRegisterCollisions,
        EOrderName::AirplaneResolveCollisions,  EOrderName::ClearRgisteredCollisions,
        EOrderName::GameplayInputService,       EOrderName::AnimatedTransformService,
        EOrderName::TrackFollowerService,       EOrderName::AnimatedComponentService,
        EOrderName::AirplanePhysicsService,     EOrderName::TrackPointService,
        EOrderName::CheckPointService,
    };
    // MatchService stands between interpolation and the pilots here, although its name comes last
    // in the check below; this list alone sets the running order.
    const EOrderName logic[] = {EOrderName::ObstacleService, EOrderName::InterpolationService,
                                EOrderName::MatchService, EOrderName::AirplanePilotService};
    const EOrderName gameState[] = {EOrderName::GameplayState};
    const EOrderName views[] = {EOrderName::AirplaneViewService, EOrderName::AirplaneSoundService,
                                EOrderName::ObstacleViewService, EOrderName::GameplayCameraService};

    std::vector<IGameLoopService::OrderArgs> order;
    // The groups are joined in this order and leave no mark in the result: 11 physics, 4 logic, 1
    // game state and 4 view slots give places 0 to 19, with GameplayState at 15.
    for (const auto& group : {std::vector<EOrderName>(std::begin(physics), std::end(physics)),
                              std::vector<EOrderName>(std::begin(logic), std::end(logic)),
                              std::vector<EOrderName>(std::begin(gameState), std::end(gameState)),
                              std::vector<EOrderName>(std::begin(views), std::end(views))}) {
        for (const EOrderName name : group) {
            order.push_back({name, IGameLoopService::EMaxSubscribers::One});
        }
    }
    return order;
}

int GameLoopOrderList::CheckAllOrderNamesUsed(const std::vector<IGameLoopService::OrderArgs>& orderArgs) {
    int missing = 0;
    // Walks the numeric values, so it relies on them having no gaps and on MatchService being the
    // highest; a slot numbered above it would not be checked.
    for (int value = static_cast<int>(EOrderName::NotExisting) + 1;
         value <= static_cast<int>(EOrderName::MatchService); ++value) {
        const auto name = static_cast<EOrderName>(value);
        // Presence is enough here; a name listed twice passes this check and is refused later by
        // the GameLoop constructor.
        const bool used =
            std::any_of(orderArgs.begin(), orderArgs.end(),
                        [name](const IGameLoopService::OrderArgs& args) { return args.OrderName == name; });
        if (!used) {
            KalvoraGames::Base::Log::Error(
                fmt::format("Unused order name:{0}! Hasn't added to orderArgs!", ToString(name)));
            ++missing;
        }
    }
    return missing;
}

}  // namespace KalvoraGames::Zelvane
