/*
 * Numbers scenes from a process-wide counter starting at 1, so a handle is never reused.
 */
#include "engine/Scene/Scene.h"

#include "engine/Scene/SceneObject.h"

namespace Engine {
namespace {
std::int64_t NextSceneHandle() {
    static std::int64_t next = 0;
    return ++next;
}
}  // namespace

Scene::Scene(Passkey, std::string name) : _name(std::move(name)), _handle(NextSceneHandle()) {}

}  // namespace Engine
