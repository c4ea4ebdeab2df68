#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Tasks/Task.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "tests/framework/asset-service/AssetContent.h"
#include "tests/support/TestEngine.h"

namespace AssetTesting {

// A service over a fresh store of the test content, with an empty local storage.
struct KeyedAssetsServiceFixture {
    Testing::TestEngine engine;
    AssetContent content{engine};
    std::shared_ptr<Engine::KeyedAssetStore> store = content.MakeStore();
    std::shared_ptr<KalvoraGames::AssetService::ResourcesStorageData> local =
        std::make_shared<KalvoraGames::AssetService::ResourcesStorageData>();
    std::shared_ptr<KalvoraGames::AssetService::KeyedAssetsService> service =
        std::make_shared<KalvoraGames::AssetService::KeyedAssetsService>(local, store);

    // Runs frames until the task ends (at most `limit`).
    template <class T>
    void RunUntilDone(const Engine::Task<T>& task, int limit = 100) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            engine.RunFrames(1);
        }
    }
};

}  // namespace AssetTesting
