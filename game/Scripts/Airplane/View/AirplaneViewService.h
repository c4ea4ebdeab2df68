#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Factory.h"
#include "engine/Scene/Transform.h"
#include "foundation/MVVM/Runtime/IViewBehaviourFactory.h"
#include "game/Scripts/Airplane/IAirplaneViewService.h"
#include "game/Scripts/Airplane/View/AirplaneViewBehaviour.h"
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"
#include "game/Scripts/Airplane/View/IAirplaneViewModel.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/Pool/PreprocessorPool/IPreprocessorPool.h"

namespace KalvoraGames::Zelvane {

// The planes' views: per plane logic a pooled layout (the view row's AssetKey) driven by an
// AirplaneViewBehaviour over an AirplaneViewModel, with the plane's skin (the row's
// ModelAssetKey) from the preprocessor pool hung under it. Every frame (game loop slot
// AirplaneViewService) each layout takes its plane's interpolated pose. Layouts live under
// the service's own root object "AirplaneViewService", made under the given parent.
//
// Both templates must be cached already. A layout template without an AirplaneViewLayout, a
// skin model without an AirplaneViewSkinPoolItem, or a second view for one logic, throws
// GameException (ArgumentException for the second view) and leaves nothing handed out.
class AirplaneViewService final : public IAirplaneViewService {
public:
    // The plane's skin as the preprocessor pool hands it out: as its own type, so its
    // preprocessor (trail clearing) runs on every reuse.
    using SkinItem = AirplaneViewSkinPoolItem;

    struct Data {
        std::shared_ptr<AirplaneViewBehaviour> Behaviour;
        Engine::Ref<SkinItem> Skin;
        std::shared_ptr<IAirplaneViewModel> Model;

        bool operator==(const Data& other) const {
            return Behaviour == other.Behaviour && Skin == other.Skin && Model == other.Model;
        }
        std::size_t GetHashCode() const;
        // Asserts that all three are present.
        void Validate() const;
    };

    using Factory = Engine::DI::Factory<AirplaneViewService, Engine::Transform*>;
    using Inject = Engine::DI::Deps<Engine::DI::Arg<Engine::Transform*>, ISceneObjectPoolService,
                                    MVVM::IViewBehaviourFactory, IPreprocessorPool, IGameLoopService>;

    AirplaneViewService(Engine::Transform* parent,
                        std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                        std::shared_ptr<MVVM::IViewBehaviourFactory> viewBehaviourFactory,
                        std::shared_ptr<IPreprocessorPool> preprocessorPool,
                        std::shared_ptr<IGameLoopService> gameLoopService);
    ~AirplaneViewService() override;

    std::shared_ptr<IAirplaneViewModel> CreateView(const ConfigTables::AirplaneViewConfig& viewConfig,
                                                   const std::shared_ptr<IAirplaneLogic>& logic,
                                                   const std::string& pilotName) override;
    // Nothing for a plane without a view or a logic already disposed.
    void LogicDisposed(const std::shared_ptr<IAirplaneLogic>& logic) override;
    // Tears down every view, leaves the game loop and destroys the root; a second call does
    // nothing.
    void Dispose() override;

    std::size_t ViewCount() const noexcept { return _data.size(); }
    Engine::Transform* LayoutParent() const { return _layoutParent.Get(); }

private:
    using Entry = std::pair<std::shared_ptr<IAirplaneLogic>, Data>;

    std::vector<Entry>::iterator Find(const IAirplaneLogic* logic);
    void TearDown(Data& data);
    void HandleOnUpdate(float deltaTime);

    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<MVVM::IViewBehaviourFactory> _viewBehaviourFactory;
    std::shared_ptr<IPreprocessorPool> _preprocessorPool;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    // In creation order.
    std::vector<Entry> _data;
    IGameLoopService::Handler _updateHandler;
    Engine::Ref<Engine::Transform> _layoutParent;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
