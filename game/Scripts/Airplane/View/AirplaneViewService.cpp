/*
 * Builds, updates and tears down the visible planes. CreateView joins a pooled layout and skin
 * with a model that reads the plane's logic, and stores them under that logic. On each frame the
 * stored behaviours copy their poses to the layouts. LogicDisposed ends one view and Dispose ends
 * them all, both through TearDown. The layouts are requested under one root object, which the
 * constructor creates and Dispose destroys last.
 */
#include "game/Scripts/Airplane/View/AirplaneViewService.h"

#include <algorithm>
#include <functional>

#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/View/AirplaneViewModel.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

// Identifies the three objects by pointer, not by content. Multiplying by 31 makes the order
// count: hashes 1, 2, 3 give (31 + 2) * 31 + 3 = 1026, while 3, 2, 1 give 2946.
std::size_t AirplaneViewService::Data::GetHashCode() const {
    const std::size_t a = std::hash<const void*>{}(Behaviour.get());
    const std::size_t b = std::hash<const void*>{}(Skin.Get());
    const std::size_t c = std::hash<const void*>{}(Model.get());
    return (a * 31u + b) * 31u + c;
}

void AirplaneViewService::Data::Validate() const {
    Log::Assert(Behaviour != nullptr && Skin.Get() != nullptr && Model != nullptr);
}

AirplaneViewService::AirplaneViewService(Engine::Transform* parent,
                                         std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                                         std::shared_ptr<MVVM::IViewBehaviourFactory> viewBehaviourFactory,
                                         std::shared_ptr<IPreprocessorPool> preprocessorPool,
                                         std::shared_ptr<IGameLoopService> gameLoopService)
    : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _viewBehaviourFactory(std::move(viewBehaviourFactory)),
      _preprocessorPool(std::move(preprocessorPool)),
      _gameLoopService(std::move(gameLoopService)) {
    // The callback holds a bare this, so Dispose has to remove it before the service goes away.
    _updateHandler = _gameLoopService->AddUpdate(IGameLoopService::EOrderName::AirplaneViewService,
                                                 [this](float deltaTime) { HandleOnUpdate(deltaTime); });
    auto root = Engine::SceneObject::Create("AirplaneViewService");
    root->transform().SetParent(parent, true);
    _layoutParent = Engine::Ref<Engine::Transform>(&root->transform());
}

AirplaneViewService::~AirplaneViewService() {
    Dispose();
}

// Matches by the logic's identity in a linear search; end() means that the logic has no view.
std::vector<AirplaneViewService::Entry>::iterator AirplaneViewService::Find(const IAirplaneLogic* logic) {
    return std::find_if(_data.begin(), _data.end(),
                        [logic](const Entry& entry) { return entry.first.get() == logic; });
}

std::shared_ptr<IAirplaneViewModel> AirplaneViewService::CreateView(
    const ConfigTables::AirplaneViewConfig& viewConfig, const std::shared_ptr<IAirplaneLogic>& logic,
    const std::string& pilotName) {
    // After Dispose the update handler and the root are gone, so a new view would be neither moved
    // nor returned.
    if (_disposed) {
        throw Engine::InvalidOperationException("AirplaneViewService.CreateView after Dispose");
    }
    // Checked first, so a refused view leaves nothing handed out.
    if (Find(logic.get()) != _data.end()) {
        throw Engine::ArgumentException("An item with the same key has already been added. Key: view of " +
                                        pilotName);
    }
    // The templates are checked before anything is taken from the pools.
    const auto layoutTemplate = _sceneObjectPoolService->GetTemplate(viewConfig.AssetKey());
    if (layoutTemplate == nullptr || layoutTemplate->GetComponent<AirplaneViewLayout>() == nullptr) {
        throw GameException("AirplaneViewConfig '" + viewConfig.name() + "': the template '" +
                            viewConfig.AssetKey() + "' has no AirplaneViewLayout");
    }
    const auto skinTemplate = _sceneObjectPoolService->GetTemplate(viewConfig.ModelAssetKey());
    if (skinTemplate == nullptr || skinTemplate->GetComponent<SkinItem>() == nullptr) {
        throw GameException("AirplaneViewConfig '" + viewConfig.name() + "': the model '" +
                            viewConfig.ModelAssetKey() + "' has no AirplaneViewSkinPoolItem");
    }
    // The model comes first because its pose places the pooled object as it is taken, ahead of the
    // first OnUpdate.
    auto model = std::make_shared<AirplaneViewModel>(logic);

    // Both roots stay at the origin, so this local pose is the plane's world pose.
    auto object = _sceneObjectPoolService->Get(viewConfig.AssetKey(), model->Position(), model->Rotation(),
                                               _layoutParent.Get());
    auto* layout = object == nullptr ? nullptr : object->GetComponent<AirplaneViewLayout>();
    if (layout == nullptr) {
        // The template passed its check, but the object handed out is checked again and goes back
        // to the pool before the throw.
        if (object != nullptr) {
            _sceneObjectPoolService->TryReturnToPool(object);
        }
        throw GameException("AirplaneViewConfig '" + viewConfig.name() + "': the template '" +
                            viewConfig.AssetKey() + "' gave no AirplaneViewLayout");
    }

    auto behaviour = _viewBehaviourFactory->Create<AirplaneViewBehaviour>(model, layout);
    behaviour->InitLayout(pilotName);

    // The skin is requested under the layout's transform, so moving the layout carries it along.
    SkinItem* skin = _preprocessorPool->Get<SkinItem>(viewConfig.ModelAssetKey(), &layout->transform());
    Data data{behaviour, Engine::Ref<SkinItem>(skin), model};
    data.Validate();
    if (skin != nullptr) {
        // A zero local pose puts the skin exactly on the layout, whatever pose it had before.
        skin->transform().SetLocalPositionAndRotation(Engine::Vector3::zero(),
                                                      Engine::Quaternion::identity());
    }
    _data.emplace_back(logic, std::move(data));

    // The task is not awaited; the steps that AirplaneViewBehaviour overrides return completed
    // tasks. The view is already stored, so LogicDisposed can find it from here on.
    behaviour->Initialize().Forget();
    return model;
}

void AirplaneViewService::TearDown(Data& data) {
    // The skin hangs under the layout, so it goes back before the layout does.
    if (auto* skin = data.Skin.Get()) {
        _preprocessorPool->TryReturnToPool<SkinItem>(skin);
    }
    // Disposes the model and hands the layout back to the pool through the layout factory.
    if (data.Behaviour != nullptr) {
        data.Behaviour->DeInitialize();
    }
    // DeInitialize has normally disposed this same model already, so the model's Dispose must
    // tolerate a second call.
    if (data.Model != nullptr) {
        data.Model->Dispose();
    }
}

// Call this before the logic's state becomes Disposed: after that it returns early, and the view
// stays stored until the service's own Dispose. An unknown logic is ignored.
void AirplaneViewService::LogicDisposed(const std::shared_ptr<IAirplaneLogic>& logic) {
    if (logic == nullptr || logic->State() == EAirplaneLogicState::Disposed) {
        return;
    }
    const auto found = Find(logic.get());
    if (found == _data.end()) {
        return;
    }
    // The entry is moved out and erased before the teardown, so a nested call for the same logic
    // finds nothing and no iterator is held across outside code.
    Data data = std::move(found->second);
    _data.erase(found);
    TearDown(data);
}

void AirplaneViewService::HandleOnUpdate(float deltaTime) {
    // Views must not be created or removed during this walk, since changing _data would invalidate
    // its iterators.
    for (const auto& [logic, data] : _data) {
        data.Behaviour->OnUpdate(deltaTime);
    }
}

void AirplaneViewService::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The logics are copied first because LogicDisposed erases from _data, which would break a
    // direct walk.
    std::vector<std::shared_ptr<IAirplaneLogic>> logics;
    logics.reserve(_data.size());
    for (const auto& entry : _data) {
        logics.push_back(entry.first);
    }
    for (const auto& logic : logics) {
        LogicDisposed(logic);
    }
    Log::Assert(_data.empty());
    // Views of logics disposed before their view was torn down still go back to their pools.
    for (auto& entry : _data) {
        TearDown(entry.second);
    }
    _data.clear();
    // The null test covers a constructor that stored no handler; removal ends the frame calls into
    // this object.
    if (_updateHandler != nullptr) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler.reset();
    }
    // The root goes last, since views still parented to it would be destroyed with it instead of
    // returning to their pools.
    if (auto* root = _layoutParent.Get()) {
        Engine::Destroy(&root->sceneObject());
    }
}

}  // namespace KalvoraGames::Zelvane
