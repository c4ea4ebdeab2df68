/*
 * Passes the four padding edges to a visitor, each under its own name.
 */
#include "engine/UI/RectOffset.h"

#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void RectOffset::Visit(FieldVisitor& visitor) {
    visitor("left", left);
    visitor("right", right);
    visitor("top", top);
    visitor("bottom", bottom);
}

}  // namespace Engine
