#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Component.h"

namespace KalvoraGames::Zelvane {

// The pooled skin of a plane (on each plane model). The view service fetches skins as this
// type, so the preprocessor registered for it clears its trails when a skin is reused.
class AirplaneViewSkinPoolItem final : public Engine::Component {
public:
    // In authored order.
    std::vector<Engine::Ref<Engine::TrailRenderer>> TrailRenderers;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
