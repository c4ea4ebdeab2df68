/*
 * Relays the engine's update callbacks to three events, passing the frame delta or, for the fixed
 * step, the fixed delta. Create puts the component on its own scene object, which survives scene
 * loads, so subscriptions last until that object is destroyed.
 */
#include "game/Scripts/Misc/SequentialUpdate.h"

#include "engine/Loop/Time.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

std::shared_ptr<SequentialUpdate> SequentialUpdate::Create() {
    auto object = Engine::SceneObject::Create(kSceneObjectName);
    Engine::SceneManager::DontDestroyOnLoad(*object);
    SequentialUpdate* relay = object->AddComponent<SequentialUpdate>();
    // shared_from_this shares the component's existing ownership; the cast only restores the
    // concrete type.
    return std::static_pointer_cast<SequentialUpdate>(relay->shared_from_this());
}

void SequentialUpdate::Update() {
    _onUpdate.Invoke(Engine::Time::deltaTime());
}

void SequentialUpdate::FixedUpdate() {
    _onFixedUpdate.Invoke(Engine::Time::fixedDeltaTime());
}

void SequentialUpdate::LateUpdate() {
    _onLateUpdate.Invoke(Engine::Time::deltaTime());
}

void SequentialUpdate::OnDestroy() {
    // Subscribers are dropped before the base class tears down.
    _onUpdate.Clear();
    _onLateUpdate.Clear();
    _onFixedUpdate.Clear();
    DisposableComponent::OnDestroy();
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::SequentialUpdate)
