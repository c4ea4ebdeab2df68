/*
 * Binds the speed lines' authored fields to their asset names. Only the texture's key is visited;
 * the NoiseTexture pointer is left out because it is resolved later.
 */
#include "tech-art-tools/Runtime/PostProcessing/ActionLinesSettings.h"

#include "engine/Serialization/FieldVisitor.h"

void ActionLinesSettings::Visit(Engine::FieldVisitor& visitor) {
    visitor("ActionLinesEnable", ActionLinesEnable);
    visitor("NoiseTexture", NoiseTextureKey);
    visitor("MaskSize", MaskSize);
    visitor("MaxAmount", MaxAmount);
    visitor("Distortion", Distortion);
    visitor("MaskSmooth", MaskSmooth);
    visitor("MaxSpeed", MaxSpeed);
    visitor("RadialScale", RadialScale);
    visitor("LengthScale", LengthScale);
}
