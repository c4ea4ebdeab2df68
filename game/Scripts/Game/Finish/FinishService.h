#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Game/Finish/IFinishService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/Pool/PreprocessorPool/IPreprocessorPool.h"
#include "game/Scripts/Track/ITrackService.h"

namespace KalvoraGames::Zelvane {

class FinishViewLayout;

// Shows the landing flights of finished planes (level scope). Each model is the plane's skin
// (an AirplaneViewSkinPoolItem) taken from the preprocessor pool, so a reused skin has its
// trails cleared; its template must be cached (the airplane service cached it when it made
// the plane). Models are parented under the scene object "FinishService" and flown along a
// cubic Bezier curve over the layout's landing duration with an out-sine ease. Flights run on
// their own and in parallel; clearing cancels them where they are.
//
// A plane whose view row is missing, whose model has no AirplaneViewSkinPoolItem, or a track
// without a finish layout, gets no model and the problem is logged.
class FinishService final : public IFinishService, public virtual KalvoraGames::IDisposable {
public:
    using Inject = Engine::DI::Deps<ISceneObjectPoolService, IPreprocessorPool, ITrackService>;

    FinishService(std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                  std::shared_ptr<IPreprocessorPool> preprocessorPool,
                  std::shared_ptr<ITrackService> trackService);
    ~FinishService() override;

    void RemoveAllFinishAirplaneViews() override;
    void ShowAirplaneFinish(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) override;
    int FinishedAirplanesCount() const override { return static_cast<int>(_airplaneViews.size()); }

    // Clears the models, then destroys the "FinishService" object. A second call does nothing.
    void Dispose() override;

private:
    FinishViewLayout* Layout() const;

    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<IPreprocessorPool> _preprocessorPool;
    std::shared_ptr<ITrackService> _trackService;
    std::vector<std::shared_ptr<Engine::SceneObject>> _airplaneViews;
    Engine::Ref<Engine::Transform> _layoutParent;
    Engine::CancellationTokenSource _animationCancellation;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
