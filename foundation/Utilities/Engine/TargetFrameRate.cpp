/*
 * Requests a fixed frame rate from the application when the component starts; nothing here
 * reapplies it later.
 */
#include "foundation/Utilities/Engine/TargetFrameRate.h"

#include "engine/Loop/Application.h"
#include "engine/Serialization/ComponentRegistry.h"

namespace Utilities::Engine {

void TargetFrameRate::Start() {
    ::Engine::Application::SetTargetFrameRate(kFramesPerSecond);
}

}  // namespace Utilities::Engine

ZELVANE_REGISTER_COMPONENT(Utilities::Engine::TargetFrameRate)
