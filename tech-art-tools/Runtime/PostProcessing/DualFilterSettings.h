#pragma once

namespace Engine {
class FieldVisitor;
}

// Settings of a dual-filter blur: PassesCount halvings down, then as many steps back up;
// BlurOffset multiplies the half-texel offset of each sample. A negative PassesCount read
// from the settings is taken as 0 (with a warning naming the field).
struct DualFilterSettings {
    int PassesCount = 2;
    int BlurOffset = 1;

    void Visit(Engine::FieldVisitor& visitor);
};
