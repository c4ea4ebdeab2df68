// An animation clip file as the animator reads it, then sampled over its length.
// Clean failure: SerializationException naming the file and the field.
#include <string>

#include "engine/Motion/AnimationClip.h"
#include "engine/Serialization/JsonText.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::FuzzEngine::Get();
    try {
        const auto document = Engine::JsonText::Parse(Fuzzing::Text(data, size), "clip.json");
        const auto clip = Engine::AnimationClip::FromJson(document, "clip.json");
        for (const auto& track : clip.tracks()) {
            for (int i = 0; i <= 4; ++i) {
                track.curve.Evaluate(clip.length() * static_cast<float>(i) / 4.0f);
            }
        }
    } catch (const Engine::SerializationException&) {
    }
    return 0;
}
