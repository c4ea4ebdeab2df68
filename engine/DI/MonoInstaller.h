#pragma once

#include "engine/DI/Installer.h"
#include "engine/Scene/Component.h"

namespace Engine::DI {

// An installer that is a scene component, so it carries authored settings (the level
// installer). The scene's SceneContext runs the MonoInstallers on its own object and its
// children when it runs, before anything resolves from the scene's container.
class MonoInstaller : public Component, public Installer {};

}  // namespace Engine::DI
