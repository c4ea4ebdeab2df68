#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/MVVM/Runtime/ViewLayout.h"

namespace KalvoraGames::Zelvane {

// The visuals of one obstacle; Transform is the part its view moves every frame.
class ObstacleViewLayout final : public MVVM::ViewLayout {
public:
    Engine::Ref<Engine::Transform> Transform;
    // The object's name without the pool's clone suffix, set when the layout wakes.
    std::string OriginName;

    void Visit(Engine::FieldVisitor& v) override { v("Transform", Transform); }

protected:
    void Awake() override;
};

}  // namespace KalvoraGames::Zelvane
