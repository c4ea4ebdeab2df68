#pragma once

#include "engine/Core/Ref.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace KalvoraGames::Zelvane {

// The preview rig's authored references: the camera that renders the preview and the
// transform the previewed model is placed under.
class RenderTexturePreviewLayout final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Transform> ObjectContainer;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
