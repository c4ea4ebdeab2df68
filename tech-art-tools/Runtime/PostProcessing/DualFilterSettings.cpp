/*
 * Passes the two blur settings through a field visitor, then corrects the pass count.
 */
#include "tech-art-tools/Runtime/PostProcessing/DualFilterSettings.h"

#include <string>

#include "engine/Core/Console.h"
#include "engine/Serialization/FieldVisitor.h"

void DualFilterSettings::Visit(Engine::FieldVisitor& visitor) {
    visitor("PassesCount", PassesCount);
    visitor("BlurOffset", BlurOffset);
    // Checked after the visit, which may have just written the field: -3 becomes 0.
    if (PassesCount < 0) {
        Engine::Console::Warning("DualFilterSettings: PassesCount " + std::to_string(PassesCount) +
                                 " is below 0; 0 is used");
        PassesCount = 0;
    }
}
