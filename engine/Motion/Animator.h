#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/AnimationClip.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Transform;

// Plays authored clips (AnimationClip) over the transforms below its object. Each clip is
// a state, known by the clip's name.
//
// An Animator never advances by itself: its owner steps it with Update(deltaTime), the
// game from its fixed step. Disabling the component changes nothing about that.
//
// Binding: the first Play, Update or Rebind resolves every track's path from this object
// and records the local pose of each animated transform (the bind pose), then enters the
// default state (the "defaultState" clip, else the first clip) at time 0. A track whose
// transform is missing is reported once as a warning and skipped; a clip with problems
// (AnimationClip::Problems) or a clip file that cannot be read is reported as an error and
// left out.
//
// Time: Update(dt) adds dt * speed to the state's time and writes the clip's pose at that
// time: a looping clip wraps around its length, a clamped one holds its first or last pose
// outside 0..length. Play only chooses the state and time; the pose is written by the next
// Update (Update(0) writes it at once).
//
// Rebind() is the rewind for rigs reused from a pool: every transform gets its bind pose
// back, the paths are resolved again, and the default state starts over at time 0.
//
// Authored fields: "clips" (clips written inline), "clipFiles" (clip files below the
// content folder, read once per process and shared), "defaultState", "speed".
class Animator final : public Component {
public:
    Animator() = default;

    // Adds a state. A clip whose name is already a state is refused with a warning.
    void AddClip(AnimationClip clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip);

    // The names of the states, in order (binds first).
    std::vector<std::string> stateNames();
    bool HasState(const std::string& stateName);

    // Enters a state at a normalised time (0 start, 1 end; beyond 1 counts further loops).
    // An unknown state is reported as an error and changes nothing; returns whether it played.
    bool Play(const std::string& stateName, float normalizedTime = 0.0f);
    // Advances the current state by deltaTime * speed seconds and writes its pose. A
    // non-finite deltaTime is ignored.
    void Update(float deltaTime);

    float speed() const noexcept { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    const std::string& defaultState() const noexcept { return _defaultState; }
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    // The current state's name ("" before binding or without clips).
    std::string currentStateName() const;
    // The current clip, or null.
    const AnimationClip* currentClip() const;
    // Seconds into the current state (not wrapped: it keeps counting past the end).
    float time() const noexcept { return _time; }
    // time() / length: the integer part counts completed loops; 0 for a zero-length clip.
    float normalizedTime() const;

    void Rebind();
    bool isBound() const noexcept { return _bound; }

    void Visit(FieldVisitor& visitor) override;

protected:
    using Component::Update;

private:
    using Channel = AnimationClipTrack::Channel;

    struct ChannelCurve {
        Channel channel;
        const AnimationCurve* curve;
    };
    struct TransformBinding {
        Ref<Transform> transform;
        std::vector<ChannelCurve> curves;
        Vector3 bindEuler;  // the angles for Euler axes without a track
        bool euler = false;
        bool quaternion = false;
    };
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<TransformBinding> bindings;
    };
    struct BindPose {
        Ref<Transform> transform;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
    };

    void EnsureBound();
    void Bind();
    void BindState(std::shared_ptr<const AnimationClip> clip);
    const BindPose& RecordPose(Transform& transform);
    void EnterDefaultState();
    void Apply();
    std::string Describe() const;

    // Authored.
    std::vector<AnimationClip> _clips;
    std::vector<std::string> _clipFiles;
    std::string _defaultState;
    float _speed = 1.0f;

    // Added from code.
    std::vector<std::shared_ptr<const AnimationClip>> _addedClips;

    // Runtime.
    bool _bound = false;
    std::vector<State> _states;
    std::vector<BindPose> _bindPoses;
    int _current = -1;
    float _time = 0.0f;
};

}  // namespace Engine
