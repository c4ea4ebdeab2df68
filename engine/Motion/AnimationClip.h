#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Motion/AnimationClipTrack.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/Serialization/Json.h"

namespace Engine {

// An authored animation: keyframe tracks over the transforms of a rig (see
// AnimationClipTrack), a length in seconds and whether it loops. An Animator plays clips.
//
// File format (content/, one clip per file, or inline in an Animator's "clips"):
//   {"name": "Spin", "length": 2, "loop": true,
//    "tracks": [{"path": "Blade", "property": "localEulerAngles.y",
//                "keys": [{"time": 0, "value": 0, "inTangent": 180, "outTangent": 180},
//                         {"time": 2, "value": 360, "inTangent": 180, "outTangent": 180}]}]}
// "length" may be left out: the clip then lasts until its last key. "loop" defaults to false.
//
// Checks (Problems): a name; a finite length of 0 or more; known properties; at most one
// track per transform and property; quaternion tracks of a transform all four together and
// not mixed with Euler tracks; at least one key per track with finite times and values.
class AnimationClip {
public:
    // A problem found in a clip: the JSON path of the offending value and what is wrong.
    struct Problem {
        std::string path;
        std::string message;
    };

    AnimationClip() = default;
    AnimationClip(std::string name, std::optional<float> length = std::nullopt, bool loop = false);

    const std::string& name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Seconds: the authored length, else the time of the last key of any track (0 without keys).
    float length() const;
    // Empty: the length follows the keys.
    void SetLength(std::optional<float> length) { _length = length; }
    bool loop() const noexcept { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    const std::vector<AnimationClipTrack>& tracks() const noexcept { return _tracks; }
    // Adds a track. Throws ArgumentException for an unknown property name.
    void AddTrack(std::string path, std::string property, AnimationCurve curve);

    // Everything wrong with the clip (empty when it can be played).
    std::vector<Problem> Problems() const;

    // Reads a clip from JSON and checks it. Throws SerializationException naming the file
    // and the JSON path of the first problem.
    static AnimationClip FromJson(const Json& json, const std::string& file);
    // Reads a clip file. Throws SerializationException for a missing or unreadable file,
    // broken JSON or a bad clip, naming the file.
    static AnimationClip LoadFile(const std::string& filePath);
    // The clip of a file below the content folder (ContentFolder::Current(); an absolute
    // path is used as it is), read once and shared afterwards. Throws as LoadFile.
    static std::shared_ptr<const AnimationClip> Load(const std::string& contentPath);
    // Forgets the clips Load has read.
    static void ClearCache();

    void Visit(FieldVisitor& v);

private:
    std::string _name;
    std::optional<float> _length;
    bool _loop = false;
    std::vector<AnimationClipTrack> _tracks;
};

}  // namespace Engine
