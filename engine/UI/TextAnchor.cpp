/*
 * Passes an alignment to a visitor together with a table that pairs each enumerator with its name.
 */
#include "engine/UI/TextAnchor.h"

#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void VisitTextAnchor(FieldVisitor& visitor, const char* name, TextAnchor& anchor) {
    // The table covers all nine enumerators; one added to TextAnchor needs its own pair here.
    visitor(name, anchor,
            {{TextAnchor::UpperLeft, "UpperLeft"},
             {TextAnchor::UpperCenter, "UpperCenter"},
             {TextAnchor::UpperRight, "UpperRight"},
             {TextAnchor::MiddleLeft, "MiddleLeft"},
             {TextAnchor::MiddleCenter, "MiddleCenter"},
             {TextAnchor::MiddleRight, "MiddleRight"},
             {TextAnchor::LowerLeft, "LowerLeft"},
             {TextAnchor::LowerCenter, "LowerCenter"},
             {TextAnchor::LowerRight, "LowerRight"}});
}

}  // namespace Engine
