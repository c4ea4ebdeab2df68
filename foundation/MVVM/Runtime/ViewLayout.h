#pragma once

#include "engine/Scene/Component.h"

namespace KalvoraGames::MVVM {

// The base of every view layout: a thin scene component that only holds references to scene
// parts and authored settings. Made and destroyed by the engine, usually through the pool.
class ViewLayout : public ::Engine::Component {
protected:
    ViewLayout() = default;
};

}  // namespace KalvoraGames::MVVM
