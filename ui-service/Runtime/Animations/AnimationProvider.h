#pragma once

#include "engine/Scene/Component.h"
#include "ui-service/Runtime/Animations/IAnimationsProvider.h"

namespace KalvoraGames::UISystem {

// A scene component that gives a layout animations; the framework itself has no concrete one.
class AnimationProvider : public ::Engine::Component, public IAnimationsProvider {};

}  // namespace KalvoraGames::UISystem
