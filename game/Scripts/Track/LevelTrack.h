#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// Marks a track template; the reference to itself is authoring data only.
class LevelTrack final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> SelfTemplate;

    void Visit(Engine::FieldVisitor& v) override { v("SelfTemplate", SelfTemplate); }
};

}  // namespace KalvoraGames::Zelvane
