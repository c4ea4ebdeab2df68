/*
 * Turns the authored list of key and camera pairs into a lookup map, and passes the authored
 * fields to a field visitor. The map is derived from the list, so only the list and the brain are
 * visited.
 */
#include "game/Scripts/Game/GameplayCamera/SceneVirtualCameraKeyValueRepository.h"

#include "engine/Core/Exception.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void SceneVirtualCameraKeyValueRepository::CameraKvp::Visit(Engine::FieldVisitor& v) {
    v("Key", Key,
      {{EVirtualCameraKey::None, "None"},
       {EVirtualCameraKey::Lobby, "Lobby"},
       {EVirtualCameraKey::Game, "Game"},
       {EVirtualCameraKey::PostGame, "PostGame"},
       {EVirtualCameraKey::Death, "Death"}});
    v("Camera", Camera);
}

const IVirtualCameraKeyValueRepository::CamerasMap& SceneVirtualCameraKeyValueRepository::GetCamerasMap() {
    if (!_camerasMap) {
        CamerasMap map;
        for (const auto& pair : _camerasCollection) {
            // emplace leaves an existing entry alone and reports false, which is how a repeated
            // key is noticed.
            if (!map.emplace(pair.Key, pair.Camera).second) {
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                                ToString(pair.Key) + " (" + name() + "._camerasCollection)");
            }
        }
        // Stored only once it is complete, so a throw above leaves no half-filled map behind.
        _camerasMap = std::move(map);
    }
    return *_camerasMap;
}

void SceneVirtualCameraKeyValueRepository::Visit(Engine::FieldVisitor& v) {
    v("_camerasCollection", _camerasCollection);
    v("_virtualCameraBrain", _virtualCameraBrain);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::SceneVirtualCameraKeyValueRepository)
