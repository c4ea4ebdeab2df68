/*
 * Maps authored property names to animation channels and defines how a track is read and written.
 * The name stays stored as text, and channel() looks it up on each call, so an unknown name
 * survives loading and can be reported later by the clip's checks.
 */
#include "engine/Motion/AnimationClipTrack.h"

#include <array>
#include <utility>
#include <vector>

namespace Engine {

std::optional<AnimationClipTrack::Channel> AnimationClipTrack::ParseProperty(std::string_view property) {
    // Names must match exactly, including case. A new Channel needs an entry here and a larger
    // array size, or its property stays unknown.
    static constexpr std::array<std::pair<std::string_view, Channel>, 13> kNames{{
        {"localPosition.x", Channel::PositionX},
        {"localPosition.y", Channel::PositionY},
        {"localPosition.z", Channel::PositionZ},
        {"localEulerAngles.x", Channel::EulerX},
        {"localEulerAngles.y", Channel::EulerY},
        {"localEulerAngles.z", Channel::EulerZ},
        {"localRotation.x", Channel::RotationX},
        {"localRotation.y", Channel::RotationY},
        {"localRotation.z", Channel::RotationZ},
        {"localRotation.w", Channel::RotationW},
        {"localScale.x", Channel::ScaleX},
        {"localScale.y", Channel::ScaleY},
        {"localScale.z", Channel::ScaleZ},
    }};
    for (const auto& [name, channel] : kNames) {
        if (name == property) {
            return channel;
        }
    }
    return std::nullopt;
}

void AnimationClipTrack::Visit(FieldVisitor& v) {
    v("path", path);
    v("property", property);
    // The keys sit on the track itself rather than in a nested curve object.
    std::vector<Keyframe> keys = curve.keys();
    v("keys", keys);
    // Rebuilding the curve through its constructor sorts the keys just read, which evaluation
    // depends on.
    curve = AnimationCurve(std::move(keys));
}

}  // namespace Engine
