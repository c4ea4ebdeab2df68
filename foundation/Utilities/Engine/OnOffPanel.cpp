/*
 * Switches two objects to opposite active states with one call. Either reference may be empty; the
 * other object is still switched.
 */
#include "foundation/Utilities/Engine/OnOffPanel.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Utilities::Engine {

void OnOffPanel::SetState(bool value) {
    if (auto* o = on.Get()) {
        o->SetActive(value);
    }
    if (auto* o = off.Get()) {
        o->SetActive(!value);
    }
}

// Hands both references to the visitor under their field names.
void OnOffPanel::Visit(::Engine::FieldVisitor& visitor) {
    visitor("on", on);
    visitor("off", off);
}

}  // namespace Utilities::Engine

ZELVANE_REGISTER_COMPONENT(Utilities::Engine::OnOffPanel)
