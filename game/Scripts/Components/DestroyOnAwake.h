#pragma once

#include "engine/Scene/Component.h"

namespace KalvoraGames::Zelvane {

// Marks an authoring-only object of a scene: the object destroys itself as the scene
// loads, so it never takes part in play.
class DestroyOnAwake final : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace KalvoraGames::Zelvane
