#pragma once

#include <memory>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Input/Input.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/UI/GameUIService.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UIRootFixture.h"

namespace Testing {

// The game's UI service over the authored layouts of content/ (the keyed store's one-frame
// loads through the real layout factory and a pool of its own), on the authored UI root, with
// an event system on the 1080x1920 design screen. Make it after the test's engine; it lives
// through scene loads.
class ContentUIService {
public:
    explicit ContentUIService(std::shared_ptr<KalvoraGames::MVVM::IViewModelFactory> viewModels) {
        Engine::Input::Reset();
        Engine::Screen::SetResolution(1080, 1920);
        auto events = Engine::SceneObject::Create("EventSystem");
        Engine::SceneManager::DontDestroyOnLoad(*events);
        eventSystem = events->AddComponent<Engine::EventSystem>();
        root = BuildUIRoot();
        auto& holder = CanvasHolderOf(*root);
        auto assets = std::make_shared<KalvoraGames::AssetService::KeyedAssetsService>(
            std::make_shared<KalvoraGames::AssetService::ResourcesStorageData>(),
            std::make_shared<Engine::KeyedAssetStore>(Engine::ContentFolder::Locate()));
        pool = std::make_shared<KalvoraGames::Pooling::SceneObjectsPool>(
            std::make_shared<KalvoraGames::Core::AssetServicePrototypeProvider>(assets),
            std::make_shared<KalvoraGames::Pooling::DefaultSceneObjectFactory>(),
            holder.Stash()->transform());
        service = std::make_shared<KalvoraGames::Zelvane::GameUIService>(
            std::make_shared<KalvoraGames::Zelvane::ViewLayoutFactory>(pool, nullptr), std::move(viewModels),
            pool, holder);
    }
    ~ContentUIService() { Engine::Input::Reset(); }

    // A finger pressed on the element's centre in one frame and lifted in the next.
    static void Tap(TestEngine& engine, const Engine::Component& element) {
        const auto* rect = element.sceneObject().GetComponent<Engine::RectTransform>();
        const Engine::Vector2 point = rect->WorldRect().center();
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, point);
        engine.RunFrames(1);
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, point);
        engine.RunFrames(1);
    }

    Engine::EventSystem* eventSystem = nullptr;
    std::shared_ptr<Engine::SceneObject> root;
    std::shared_ptr<KalvoraGames::Pooling::SceneObjectsPool> pool;
    std::shared_ptr<KalvoraGames::Zelvane::GameUIService> service;
};

}  // namespace Testing
