#pragma once

#include <cstdint>

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Utilities::Engine {

// Shows one of four child objects for the states locked, unlocked, current and selected;
// every call switches all four, so the last call decides what is shown.
class SelectablePanel final : public ::Engine::Component {
public:
    enum class State : std::int32_t { Locked = 0, Unlocked = 1, Current = 2, Selected = 3 };

    // Activates the object of the value and deactivates the others; a value outside the
    // four deactivates all of them. Missing objects are passed over.
    void SetState(State value);
    void Lock() { SetState(State::Locked); }
    void Unlock() { SetState(State::Unlocked); }
    void Current() { SetState(State::Current); }
    void Selected() { SetState(State::Selected); }

    ::Engine::Ref<::Engine::SceneObject> _locked;
    ::Engine::Ref<::Engine::SceneObject> _unlocked;
    ::Engine::Ref<::Engine::SceneObject> _current;
    ::Engine::Ref<::Engine::SceneObject> _selected;

    void Visit(::Engine::FieldVisitor& visitor) override;
};

}  // namespace Utilities::Engine
