#pragma once

#include "engine/Scene/Component.h"

namespace Utilities::Engine {

// Sets the application's target frame rate to 60 frames per second on start.
class TargetFrameRate final : public ::Engine::Component {
public:
    static constexpr int kFramesPerSecond = 60;

protected:
    void Start() override;
};

}  // namespace Utilities::Engine
