/*
 * Switches four scene objects so that the one matching a state is active, and hands the four
 * references to the field visitor by name.
 */
#include "foundation/Utilities/Engine/SelectablePanel.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Utilities::Engine {

namespace {
void Show(const ::Engine::Ref<::Engine::SceneObject>& object, bool active) {
    // A reference that yields null is skipped, so a panel may leave some of its four objects out.
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}
}  // namespace

void SelectablePanel::SetState(State value) {
    Show(_locked, value == State::Locked);
    Show(_unlocked, value == State::Unlocked);
    Show(_current, value == State::Current);
    Show(_selected, value == State::Selected);
}

void SelectablePanel::Visit(::Engine::FieldVisitor& visitor) {
    visitor("_locked", _locked);
    visitor("_unlocked", _unlocked);
    visitor("_current", _current);
    visitor("_selected", _selected);
}

}  // namespace Utilities::Engine

ZELVANE_REGISTER_COMPONENT(Utilities::Engine::SelectablePanel)
