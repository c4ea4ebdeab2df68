#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/Track/TrackViewLayout.h"

namespace KalvoraGames::Zelvane {

// The level scene's authored layouts, bound as an instance in the level scope.
class SceneAssetsHolder final : public Engine::Component {
public:
    Engine::Ref<KalvoraGames::Zelvane::TrackViewLayout> TrackViewLayout;
    // The obstacle layout (a LevelDesign component).
    Engine::Ref<Engine::Component> LevelDesign;

    void Visit(Engine::FieldVisitor& v) override {
        v("TrackViewLayout", TrackViewLayout);
        v("LevelDesign", LevelDesign);
    }
};

}  // namespace KalvoraGames::Zelvane
