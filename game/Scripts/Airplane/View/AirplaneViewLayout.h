#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "foundation/MVVM/Runtime/ViewLayout.h"

namespace KalvoraGames::Zelvane {

// The pooled plane object (on the plane layout template); the plane's skin hangs under it.
class AirplaneViewLayout final : public MVVM::ViewLayout {
public:
    Engine::Ref<Engine::Transform> Model;
    Engine::Ref<Engine::SceneObject> EngineEffect;

    // The object's name when the component woke, without any "(clone)" in any letter case.
    const std::string& OriginName() const noexcept { return _originName; }

    void Visit(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    std::string _originName;
};

}  // namespace KalvoraGames::Zelvane
