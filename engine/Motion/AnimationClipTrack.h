#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Motion/AnimationCurve.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

// One animated property of one transform of a rig: a keyframe curve over the clip's time.
//
// `path` addresses the transform from the animator's object by child names,
// "Child/Grandchild" ("" is the animator's own object). `property` is one of
//   localPosition.x|y|z   local position
//   localEulerAngles.x|y|z   local rotation as Euler angles in degrees (z, then x, then y);
//                         axes without a track keep the angles the transform had at bind time
//   localRotation.x|y|z|w   local rotation as quaternion components (all four together;
//                         the result is normalised)
//   localScale.x|y|z      local scale
// Position and scale axes without a track keep whatever value the transform has.
//
// Authored as {"path": "Blade", "property": "localEulerAngles.y",
//              "keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 360}, ...]}
// (times in seconds; a key's omitted fields are 0).
struct AnimationClipTrack {
    enum class Channel : std::uint8_t {
        PositionX,
        PositionY,
        PositionZ,
        EulerX,
        EulerY,
        EulerZ,
        RotationX,
        RotationY,
        RotationZ,
        RotationW,
        ScaleX,
        ScaleY,
        ScaleZ,
    };

    std::string path;
    std::string property;
    AnimationCurve curve;

    AnimationClipTrack() = default;
    AnimationClipTrack(std::string path, std::string property, AnimationCurve curve)
        : path(std::move(path)), property(std::move(property)), curve(std::move(curve)) {}

    // The channel a property name stands for, or empty for an unknown name.
    static std::optional<Channel> ParseProperty(std::string_view property);
    std::optional<Channel> channel() const { return ParseProperty(property); }

    void Visit(FieldVisitor& v);
};

}  // namespace Engine
