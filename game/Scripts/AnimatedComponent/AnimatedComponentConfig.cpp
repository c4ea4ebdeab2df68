/*
 * Passes a configuration through a field visitor, with one code path for reading and writing. The
 * shared action pointers are wrapped in slots, visited, and unwrapped into the list again.
 */
#include "game/Scripts/AnimatedComponent/AnimatedComponentConfig.h"

#include "game/Scripts/AnimatedComponent/MoveAction.h"

namespace KalvoraGames::Zelvane {

void AnimatedComponentConfig::Visit(Engine::FieldVisitor& v) {
    v("Name", Name);
    // The list goes through slots so that every visitor (reader, writer, cloner) sees each
    // action's kind before its fields.
    std::vector<ActionSlot> slots;
    slots.reserve(Actions.size());
    for (const auto& action : Actions) {
        slots.push_back({action});
    }
    v("Actions", slots);
    // The visitor may have added, removed or changed slots, so the list is rebuilt from them.
    Actions.clear();
    for (auto& slot : slots) {
        Actions.push_back(std::move(slot.Action));
    }
}

void AnimatedComponentConfig::ActionSlot::Visit(Engine::FieldVisitor& v) {
    using EActionType = AnimatedComponentAction::EActionType;
    EActionType type = Action != nullptr ? Action->ActionType() : EActionType::MoveAction;
    v("type", type, {{EActionType::MoveAction, "MoveAction"}});
    // An action whose kind already matches is kept and its fields are visited in place. A null
    // action, as in a newly added slot, is created here before its fields are visited.
    if (Action == nullptr || Action->ActionType() != type) {
        switch (type) {
            case EActionType::MoveAction:
                Action = std::make_shared<MoveAction>();
                break;
        }
    }
    if (Action != nullptr) {
        Action->Visit(v);
    }
}

}  // namespace KalvoraGames::Zelvane
