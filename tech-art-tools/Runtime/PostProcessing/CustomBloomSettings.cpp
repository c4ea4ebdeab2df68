/*
 * Binds the bloom's authored fields to their asset names. The asset's "Resources" entry fills
 * ResourcesKey, not the Resources pointer, which is resolved later.
 */
#include "tech-art-tools/Runtime/PostProcessing/CustomBloomSettings.h"

#include "engine/Serialization/FieldVisitor.h"

void CustomBloomSettings::Visit(Engine::FieldVisitor& visitor) {
    visitor("EnableBloom", EnableBloom);
    visitor("Resources", ResourcesKey);
    visitor("HDRThreshold", HDRThreshold);
    visitor("HDRSoftThreshold", HDRSoftThreshold);
    visitor("Intensity", Intensity);
    visitor("UseLensDirt", UseLensDirt);
    visitor("LensDirtIntensity", LensDirtIntensity);
    visitor("BlurSettings", BlurSettings);
}
