#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentAction.h"

namespace KalvoraGames::Zelvane {

// A code-driven obstacle animation: actions played one after another in an endless loop.
//
// Authored as {"Name": "SlideLeftRight", "Actions": [{"type": "MoveAction", "Duration": 2,
// "Move": [0, 0, 10], "Curve": {"keys": [...]}}, ...]}; "type" names the action kind and
// defaults to "MoveAction".
class AnimatedComponentConfig {
public:
    // Names the configuration in messages.
    std::string Name;
    // Played in list order.
    std::vector<std::shared_ptr<AnimatedComponentAction>> Actions;

    void Visit(Engine::FieldVisitor& v);

private:
    // One authored action: its kind, then the kind's own fields.
    struct ActionSlot {
        std::shared_ptr<AnimatedComponentAction> Action;
        void Visit(Engine::FieldVisitor& v);
    };
};

}  // namespace KalvoraGames::Zelvane
