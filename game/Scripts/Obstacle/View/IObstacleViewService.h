#pragma once

#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Config/ObstacleViewConfig.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

class ObstacleLogic;
class ObstacleViewLayout;

// One view per obstacle logic, moved every frame to the obstacle's drawn pose.
class IObstacleViewService : public virtual KalvoraGames::IDisposable {
public:
    // A view over a layout taken from the pool by the row's asset key.
    virtual void LogicCreated(const std::shared_ptr<ObstacleLogic>& logic,
                              const ConfigTables::ObstacleViewConfig& config,
                              std::shared_ptr<const ITransformReference> transformReference) = 0;
    // A view over a layout placed in the level.
    virtual void LogicCreated(const std::shared_ptr<ObstacleLogic>& logic, ObstacleViewLayout& layout,
                              std::shared_ptr<const ITransformReference> transformReference) = 0;
    virtual void LogicDisposed(const std::shared_ptr<ObstacleLogic>& logic) = 0;
};

}  // namespace KalvoraGames::Zelvane
