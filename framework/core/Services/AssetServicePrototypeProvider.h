#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/DI/Deps.h"
#include "engine/Scene/SceneObject.h"
#include "framework/asset-service/Runtime/Assets/IAssetsService.h"
#include "framework/pooling/Runtime/IPrototypeProvider.h"

namespace KalvoraGames::Core {

// A pool's prototypes loaded through the asset service as scene-object templates and cached
// by key. Release forgets the cached template only (the asset stays loaded in the service).
class AssetServicePrototypeProvider : public Pooling::IPrototypeProvider<Engine::SceneObject>,
                                      public std::enable_shared_from_this<AssetServicePrototypeProvider> {
public:
    using Inject = Engine::DI::Deps<AssetService::IAssetsService>;

    explicit AssetServicePrototypeProvider(std::shared_ptr<AssetService::IAssetsService> assetsService);

    // A blank key fails with Engine::ArgumentException, logged as "key '<key>' not found".
    Engine::Task<std::shared_ptr<Engine::SceneObject>> Get(std::string key) override;
    void Release(const std::string& key) override;

private:
    std::unordered_map<std::string, std::shared_ptr<Engine::SceneObject>> _prototypes;
    std::shared_ptr<AssetService::IAssetsService> _assetsService;
};

}  // namespace KalvoraGames::Core
