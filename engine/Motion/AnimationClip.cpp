/*
 * Builds, checks and loads animation clips. JSON is read into a clip through Visit, and Problems
 * then judges the whole clip, so a loaded clip has passed every check before a caller sees it.
 * Clips assembled in code are checked only for property names as tracks are added; the remaining
 * rules wait until someone calls Problems. Load adds a process-wide cache on top of LoadFile and
 * hands out shared, immutable clips.
 */
#include "engine/Motion/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Exception.h"
#include "engine/Serialization/JsonReader.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {
namespace {

constexpr const char* kKnownProperties =
    "localPosition.x|y|z, localEulerAngles.x|y|z, localRotation.x|y|z|w or localScale.x|y|z";

using Channel = AnimationClipTrack::Channel;

bool IsEuler(Channel c) {
    return c == Channel::EulerX || c == Channel::EulerY || c == Channel::EulerZ;
}

bool IsQuaternion(Channel c) {
    return c == Channel::RotationX || c == Channel::RotationY || c == Channel::RotationZ ||
           c == Channel::RotationW;
}

// An empty path addresses the animator's own object, which would otherwise show up in messages as
// an empty pair of quotes.
std::string DescribePath(const std::string& path) {
    return path.empty() ? std::string("the animator's object") : "'" + path + "'";
}

// The function-local static is created on first use, so it does not depend on the initialisation
// order of other globals.
std::map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, std::optional<float> length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {}

float AnimationClip::length() const {
    if (_length) {
        return *_length;
    }
    // The last key of a curve is its latest because AnimationCurve keeps keys in time order.
    // Starting from 0 means a clip whose keys all have negative times has length 0.
    float last = 0.0f;
    for (const AnimationClipTrack& track : _tracks) {
        if (!track.curve.keys().empty()) {
            last = std::max(last, track.curve.keys().back().time);
        }
    }
    return last;
}

void AnimationClip::AddTrack(std::string path, std::string property, AnimationCurve curve) {
    if (!AnimationClipTrack::ParseProperty(property)) {
        throw ArgumentException("AnimationClip '" + _name + "': unknown property '" + property +
                                "' (expected " + kKnownProperties + ")");
    }
    _tracks.emplace_back(std::move(path), std::move(property), std::move(curve));
}

std::vector<AnimationClip::Problem> AnimationClip::Problems() const {
    std::vector<Problem> problems;
    if (_name.empty()) {
        problems.push_back({"name", "a clip needs a name"});
    }
    // The finite test is needed besides the sign test, since NaN < 0 is false and would pass.
    if (_length && (!std::isfinite(*_length) || *_length < 0.0f)) {
        problems.push_back({"length", "must be a finite number of seconds, 0 or more (found " +
                                          std::to_string(*_length) + ")"});
    }
    // Rotation usage of one transform, gathered over all its tracks. Each quaternion component
    // owns one bit of the mask, and the first such track is remembered so that a message has a
    // place to point to.
    struct PathUse {
        bool euler = false;
        unsigned quaternionMask = 0;
        std::size_t firstQuaternionTrack = 0;
    };
    std::map<std::string, PathUse> uses;
    std::set<std::pair<std::string, Channel>> seen;
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const AnimationClipTrack& track = _tracks[i];
        const std::string at = "tracks[" + std::to_string(i) + "]";
        const auto channel = track.channel();
        if (!channel) {
            problems.push_back({at + ".property", "unknown property '" + track.property + "' (expected " +
                                                      kKnownProperties + ")"});
            // Without a channel the track can take part in neither the duplicate check nor the
            // rotation checks.
            continue;
        }
        // The key is path and channel together, so one transform may have many tracks, but only
        // one per property. A duplicate is reported and still goes through the checks below.
        if (!seen.emplace(track.path, *channel).second) {
            problems.push_back(
                {at, "a second track for " + track.property + " of " + DescribePath(track.path)});
        }
        if (track.curve.keys().empty()) {
            problems.push_back({at + ".keys", "a track needs at least one key"});
        }
        for (std::size_t k = 0; k < track.curve.keys().size(); ++k) {
            const Keyframe& key = track.curve.keys()[k];
            if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
                problems.push_back(
                    {at + ".keys[" + std::to_string(k) + "]", "time and value must be finite numbers"});
            }
        }
        PathUse& use = uses[track.path];
        if (IsEuler(*channel)) {
            use.euler = true;
        } else if (IsQuaternion(*channel)) {
            if (use.quaternionMask == 0) {
                use.firstQuaternionTrack = i;
            }
            // Relies on RotationX to RotationW being consecutive in Channel: RotationZ is 2 past
            // RotationX and sets 1 << 2 = 4, and all four together give 0xF.
            use.quaternionMask |=
                1u << (static_cast<unsigned>(*channel) - static_cast<unsigned>(Channel::RotationX));
        }
    }
    // Needs a second pass, because only after all tracks have been seen is it known whether a
    // transform has its full quaternion or mixes both kinds of rotation.
    for (const auto& [path, use] : uses) {
        if (use.quaternionMask == 0) {
            continue;
        }
        const AnimationClipTrack& first = _tracks[use.firstQuaternionTrack];
        const std::string at = "tracks[" + std::to_string(use.firstQuaternionTrack) + "].property";
        if (use.quaternionMask != 0xFu) {
            problems.push_back({at, first.property + " of " + DescribePath(path) +
                                        " needs all four quaternion tracks localRotation.x, .y, .z and .w "
                                        "(for Euler angles in degrees use localEulerAngles.x|y|z)"});
        }
        if (use.euler) {
            problems.push_back({at, DescribePath(path) + " mixes localRotation and localEulerAngles tracks"});
        }
    }
    return problems;
}

AnimationClip AnimationClip::FromJson(const Json& json, const std::string& file) {
    AnimationClip clip;
    JsonReader reader(json, file);
    reader.Read(clip);
    const auto problems = clip.Problems();
    if (!problems.empty()) {
        // Only the first problem is reported, so the order of the checks in Problems decides which
        // one the author sees: name, length, each track in turn, then the rotation rules.
        throw SerializationException(file, problems.front().path, problems.front().message);
    }
    return clip;
}

AnimationClip AnimationClip::LoadFile(const std::string& filePath) {
    return FromJson(JsonText::ReadFile(filePath), filePath);
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& contentPath) {
    std::filesystem::path path(contentPath);
    if (path.is_relative()) {
        path = std::filesystem::path(ContentFolder::Current()) / path;
    }
    // Normalising the path lets different spellings share one entry: "a/../b.json" and "b.json"
    // lead to the same key. It works on the text alone and does not resolve symbolic links.
    const std::string key = path.lexically_normal().string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    // Loading comes before the insertion, so a file that throws leaves no entry and the next call
    // tries it again.
    auto clip = std::make_shared<const AnimationClip>(LoadFile(key));
    cache.emplace(key, clip);
    return clip;
}

void AnimationClip::ClearCache() {
    // Clips still held elsewhere stay alive through their shared pointers; later calls to Load
    // read the files anew and return different objects.
    Cache().clear();
}

void AnimationClip::Visit(FieldVisitor& v) {
    v("name", _name);
    v("length", _length);
    v("loop", _loop);
    v("tracks", _tracks);
}

}  // namespace Engine
