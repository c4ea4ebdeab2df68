/*
 * Provides the shared setup for tests of the render-texture preview: a real pool filled with small
 * prototypes of known size, reached through a service whose asynchronous gets can be delayed.
 * Requests go through the delaying service to the real one and on to the pool, which clones
 * prototypes with a factory that also carries custom meshes over. The fixture builds all
 * prototypes in its constructor, and tests steer the timing by naming slow keys. The pool itself
 * stays reachable so that handed-out objects can be counted.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Tasks/Waits.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DictionaryPrototypeProvider.h"
#include "game/Scripts/Pool/SceneObjectPoolService.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewLayout.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane::PreviewTesting {

// Differs from layers 1, 2 and 3 used by parts of the model, so a move to the preview layer is
// visible on each of them.
constexpr int kPreviewLayer = 9;

// The world pool's service, with the asynchronous gets of some keys one frame late (as a
// template still loading would be).
class SlowKeysPoolService final : public ISceneObjectPoolService {
public:
    explicit SlowKeysPoolService(std::shared_ptr<SceneObjectPoolService> inner) : _inner(std::move(inner)) {}

    // Looked up when a request starts, so a key has to be added before the get it should delay.
    std::set<std::string> SlowKeys;

    using ISceneObjectPoolService::Get;
    using ISceneObjectPoolService::GetAsync;
    // Blocking gets are forwarded directly and ignore SlowKeys. The using declarations above keep
    // further base overloads visible, which overrides of the same name would otherwise hide.
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) override {
        return _inner->Get(key, parent);
    }
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                Engine::Transform* parent) override {
        // Goes through the overload with a pose, so both asynchronous forms share the delay in
        // GetLater.
        return GetAsync(key, Engine::Vector3::zero(), Engine::Quaternion::identity(), parent);
    }
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, const Engine::Vector3& position,
                                             const Engine::Quaternion& rotation,
                                             Engine::Transform* parent) override {
        return _inner->Get(key, position, rotation, parent);
    }
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                const Engine::Vector3& position,
                                                                const Engine::Quaternion& rotation,
                                                                Engine::Transform* parent) override {
        return GetLater(key, position, rotation, parent);
    }
    Engine::Task<> CacheAssetPrototypesAsync(const std::vector<std::string>& keys,
                                             std::shared_ptr<KalvoraGames::Base::IProgress<float>> progress) override {
        return _inner->CacheAssetPrototypesAsync(keys, std::move(progress));
    }
    std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string& key) override {
        return _inner->GetTemplate(key);
    }
    Pooling::EReturnToPoolResult TryReturnToPool(const std::shared_ptr<Engine::SceneObject>& object) override {
        return _inner->TryReturnToPool(object);
    }

private:
    // Parameters are taken by value because the coroutine can be suspended for a frame. References
    // to the caller's arguments, such as the temporary zero vector passed by the short GetAsync,
    // would dangle by then. The parent is still a plain pointer and must outlive the wait, as must
    // this service.
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetLater(std::string key, Engine::Vector3 position,
                                                                Engine::Quaternion rotation,
                                                                Engine::Transform* parent) {
        if (SlowKeys.count(key) != 0) {
            // The wait comes before the inner get, so during that frame the pool has not yet
            // handed anything out.
            co_await Engine::Tasks::NextFrame();
        }
        co_return co_await _inner->GetAsync(key, position, rotation, parent);
    }

    std::shared_ptr<SceneObjectPoolService> _inner;
};

// The engine's instantiation, with the custom meshes of the source given to the clone (the
// engine clones built-in shapes only).
class MeshKeepingFactory final : public Pooling::DefaultSceneObjectFactory {
public:
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source) override {
        // The qualified call runs the base version without virtual dispatch; an unqualified one
        // would come straight back here. Each overload needs the same wrapping, or clones made
        // through it would lack their custom meshes.
        return WithMeshes(source, DefaultSceneObjectFactory::Instantiate(source));
    }
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                     Engine::Transform* parent) override {
        return WithMeshes(source, DefaultSceneObjectFactory::Instantiate(source, parent));
    }
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source, Engine::Transform* parent,
                                                     bool worldPositionStays) override {
        return WithMeshes(source, DefaultSceneObjectFactory::Instantiate(source, parent, worldPositionStays));
    }
    std::shared_ptr<Engine::SceneObject> Instantiate(const Engine::SceneObject& source,
                                                     const Engine::Vector3& position,
                                                     const Engine::Quaternion& rotation,
                                                     Engine::Transform* parent) override {
        return WithMeshes(source, DefaultSceneObjectFactory::Instantiate(source, position, rotation, parent));
    }

private:
    static std::shared_ptr<Engine::SceneObject> WithMeshes(const Engine::SceneObject& source,
                                                           std::shared_ptr<Engine::SceneObject> clone) {
        // Inactive parts must be included: prototypes are parked under an inactive holder, so a
        // search for active ones would find nothing in the source. It also keeps both lists
        // aligned when a part such as "Hidden" is switched off.
        const auto from = source.GetComponentsInChildren<Engine::MeshFilter>(true);
        const auto to = clone->GetComponentsInChildren<Engine::MeshFilter>(true);
        // Filters are paired by position, which works because a clone has the same hierarchy as
        // its source. The double bound avoids reading past the shorter list if they ever differ.
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
            to[i]->SetSharedMesh(from[i]->sharedMesh());
        }
        return clone;
    }
};

// A real world-object pool over prototypes made here: the rig "rig" (camera and container
// children, as content authors it), the model "model" of size (2, 1, 4) across two meshes,
// "cube" of size (1, 1, 1) and "empty" without meshes.
class PreviewPoolFixture : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the prototypes can be added to
    // the map the pool's provider shares. The asset key has to match the name used in AddRig.
    PreviewPoolFixture() {
        config->RenderTexturePreviewAssetKey = "rig";
        config->PreviewLayer = kPreviewLayer;
        AddRig();
        AddModel();
        auto cube = Prototype("cube");
        cube->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Box(Engine::Vector3::zero(), {1.0f, 1.0f, 1.0f}));
        Prototype("empty");
    }

    // A mesh whose bounds are the box of that centre and size.
    static std::shared_ptr<Engine::Mesh> Box(const Engine::Vector3& center, const Engine::Vector3& size) {
        auto mesh = std::make_shared<Engine::Mesh>();
        // Two opposite corners are enough, since bounds only depend on the smallest and largest
        // coordinates. Centre (0, 0, 2) with size (1, 0.5, 2) gives corners (-0.5, -0.25, 1) and
        // (0.5, 0.25, 3).
        mesh->SetVertices({center - size * 0.5f, center + size * 0.5f});
        return mesh;
    }

    // Parked under an inactive holder, as loaded templates are.
    std::shared_ptr<Engine::SceneObject> Prototype(const std::string& key) {
        auto prototype = Engine::SceneObject::Create(key, &prototypesHolder->transform());
        (*prototypes)[key] = prototype;
        return prototype;
    }

    // Static because it runs in a member initialiser, before the fixture is fully built.
    static std::shared_ptr<Engine::SceneObject> Inactive(const std::string& name) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }

    // Handed-out objects of the pool, every key together.
    int HandedOut() const {
        int count = 0;
        for (const auto& entry : pool->PoolInfo().TrackedObjectsStatistic) {
            count += entry.Capacity;
        }
        return count;
    }

    Testing::TestEngine engine{0.02};
    // Has to exist before the constructor body, where each prototype is created as its child.
    std::shared_ptr<Engine::SceneObject> prototypesHolder = Inactive("Prototypes");
    std::shared_ptr<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>::Map> prototypes =
        std::make_shared<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>::Map>();
    std::shared_ptr<Engine::SceneObject> stash = Engine::SceneObject::Create("Stash");
    std::shared_ptr<Pooling::SceneObjectsPool> pool = std::make_shared<Pooling::SceneObjectsPool>(
        std::make_shared<Pooling::DictionaryPrototypeProvider<Engine::SceneObject>>(prototypes),
        std::make_shared<MeshKeepingFactory>(), stash->transform());
    // Wraps the same pool that HandedOut inspects, so objects taken through this service show up
    // in that count.
    std::shared_ptr<SlowKeysPoolService> poolService =
        std::make_shared<SlowKeysPoolService>(std::make_shared<SceneObjectPoolService>(pool));
    std::shared_ptr<RenderTexturePreviewConfig> config = std::make_shared<RenderTexturePreviewConfig>();

private:
    void AddRig() {
        auto rig = Prototype("rig");
        auto camera = Engine::SceneObject::Create("PreviewCamera", &rig->transform());
        auto* layout = rig->AddComponent<RenderTexturePreviewLayout>();
        // The layout refers to children of its own rig, so each pooled rig brings its camera and
        // container along.
        layout->Camera = Engine::Ref<Engine::Camera>(camera->AddComponent<Engine::Camera>());
        layout->ObjectContainer =
            Engine::Ref<Engine::Transform>(&Engine::SceneObject::Create("ObjectContainer", &rig->transform())->transform());
    }

    // Body (2, 1, 2) round the origin and a wing reaching to z = 3: together (2, 1, 4). The
    // wing's scale does not count; neither does the inactive part nor a filter without mesh.
    void AddModel() {
        auto model = Prototype("model");
        model->SetLayer(1);
        // The body covers z from -1 to 1 and the wing, centred at 2 with depth 2, covers 1 to 3.
        // Together that is -1 to 3, a depth of 4 centred at z = 1, while the body alone sets the
        // width of 2 and the height of 1.
        model->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Box(Engine::Vector3::zero(), {2.0f, 1.0f, 2.0f}));
        auto wing = Engine::SceneObject::Create("Wing", &model->transform());
        wing->SetLayer(2);
        // Makes a wrong measurement obvious: with the scale applied, the wing would span z from 10
        // to 30 and the whole depth would be 31 instead of 4.
        wing->transform().SetLocalScale({10.0f, 10.0f, 10.0f});
        wing->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Box({0.0f, 0.0f, 2.0f}, {1.0f, 0.5f, 2.0f}));
        auto bare = Engine::SceneObject::Create("Bare", &model->transform());
        // Left without a mesh so that code walking the filters meets a null mesh between valid
        // ones.
        bare->AddComponent<Engine::MeshFilter>();
        auto hidden = Engine::SceneObject::Create("Hidden", &model->transform());
        hidden->SetLayer(3);
        // Far larger than the rest, so counting this inactive part by mistake would turn the size
        // into (50, 50, 50).
        hidden->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Box(Engine::Vector3::zero(), {50.0f, 50.0f, 50.0f}));
        hidden->SetActive(false);
    }
};

}  // namespace KalvoraGames::Zelvane::PreviewTesting
