/*
 * Plays animation clips on the transforms at and below its object. Binding happens lazily: the
 * first call that needs states turns authored clips, clip files and clips added in code into
 * states whose tracks are resolved to transforms, and records each transform's pose. Play selects
 * a state and sets the time, Update advances the time and Apply writes the sampled values. Rebind
 * restores the recorded poses and builds everything again, so changes to the hierarchy or the clip
 * lists take effect there.
 */
#include "engine/Motion/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Core/Console.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void Animator::AddClip(AnimationClip clip) {
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        return;
    }
    // Kept in its own list so that every later Bind includes the clip again. Before the first
    // binding this is all that happens, and Bind picks it up.
    _addedClips.push_back(clip);
    if (_bound) {
        BindState(std::move(clip));
        // The default is entered only if nothing is current, so adding a clip does not interrupt
        // one that is playing.
        if (_current < 0) {
            EnterDefaultState();
        }
    }
}

std::vector<std::string> Animator::stateNames() {
    EnsureBound();
    std::vector<std::string> names;
    for (const State& state : _states) {
        names.push_back(state.clip->name());
    }
    return names;
}

bool Animator::HasState(const std::string& stateName) {
    EnsureBound();
    return std::any_of(_states.begin(), _states.end(),
                       [&](const State& state) { return state.clip->name() == stateName; });
}

// Only selects the state and its start time; the transforms change at the next Update. An unknown
// name leaves the current state running.
bool Animator::Play(const std::string& stateName, float normalizedTime) {
    EnsureBound();
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].clip->name() == stateName) {
            _current = static_cast<int>(i);
            const float time = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
            // Turns the fraction into seconds: 0.25 of a 2 second clip starts at 0.5.
            _time = time * _states[i].clip->length();
            return true;
        }
    }
    Console::Error(Describe() + ": there is no state '" + stateName + "' to play");
    return false;
}

void Animator::Update(float deltaTime) {
    EnsureBound();
    // A single NaN or infinite step would stay in _time and spoil every later frame, so such an
    // update is dropped.
    if (_current < 0 || !std::isfinite(deltaTime)) {
        return;
    }
    // The time is accumulated without wrapping or clamping; Apply does that on a copy. A negative
    // speed plays backwards.
    _time += deltaTime * _speed;
    Apply();
}

std::string Animator::currentStateName() const {
    const AnimationClip* clip = currentClip();
    return clip != nullptr ? clip->name() : std::string();
}

// Does not trigger binding, unlike stateNames, HasState and Play. The pointer is owned by the
// state, so it should not be kept across Rebind, which discards the states.
const AnimationClip* Animator::currentClip() const {
    return _current >= 0 ? _states[static_cast<std::size_t>(_current)].clip.get() : nullptr;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = currentClip();
    if (clip == nullptr || clip->length() <= 0.0f) {
        return 0.0f;
    }
    // Not limited to 0..1, because _time keeps running: after 5 seconds of a 2 second clip this is
    // 2.5, which for a looping clip means two full rounds and a half.
    return _time / clip->length();
}

void Animator::Rebind() {
    // The poses go back before Bind, which clears the list and records the transforms as it finds
    // them. Otherwise a half-played animation would become the new bind pose.
    for (const BindPose& pose : _bindPoses) {
        if (Transform* transform = pose.transform.Get()) {
            transform->SetLocalPosition(pose.localPosition);
            transform->SetLocalRotation(pose.localRotation);
            transform->SetLocalScale(pose.localScale);
        }
    }
    Bind();
}

void Animator::EnsureBound() {
    if (!_bound) {
        Bind();
    }
}

void Animator::Bind() {
    _states.clear();
    _bindPoses.clear();
    _current = -1;
    _time = 0.0f;
    _bound = true;
    // The order sets the priority when names clash, since BindState keeps the first: authored
    // clips, then clip files, then clips added in code.
    for (const AnimationClip& clip : _clips) {
        // The state gets its own copy, so its curve pointers do not depend on the _clips vector,
        // which may be changed or reallocated.
        BindState(std::make_shared<const AnimationClip>(clip));
    }
    for (const std::string& file : _clipFiles) {
        // Caught per file, so one missing or broken clip does not keep the others from being
        // bound.
        try {
            BindState(AnimationClip::Load(file));
        } catch (const std::exception& error) {
            Console::Error(Describe() + ": clip file '" + file + "' is left out: " + error.what());
        }
    }
    for (const auto& clip : _addedClips) {
        BindState(clip);
    }
    EnterDefaultState();
}

// Turns a clip into a state, or logs why not and leaves the states as they are. Names have to be
// unique because Play and the default state look clips up by name.
void Animator::BindState(std::shared_ptr<const AnimationClip> clip) {
    const bool taken = std::any_of(_states.begin(), _states.end(),
                                   [&](const State& state) { return state.clip->name() == clip->name(); });
    if (taken) {
        Console::Warning(Describe() + ": a second clip named '" + clip->name() + "' is left out");
        return;
    }
    const auto problems = clip->Problems();
    if (!problems.empty()) {
        std::string message = Describe() + ": clip '" + clip->name() + "' is left out:";
        for (const auto& problem : problems) {
            message += " " + problem.path + ": " + problem.message + ";";
        }
        // Removes the semicolon left after the last problem.
        message.pop_back();
        Console::Error(message);
        return;
    }
    State state;
    state.clip = clip;
    for (const AnimationClipTrack& track : clip->tracks()) {
        Transform* transform = track.path.empty() ? &this->transform() : this->transform().Find(track.path);
        if (transform == nullptr) {
            Console::Warning(Describe() + ": clip '" + clip->name() + "' animates '" + track.path +
                             "', which is not below the animator; the track is skipped");
            // Only this track is dropped; the rest of the clip still plays, so a clip can serve
            // rigs that lack some of its parts.
            continue;
        }
        // Tracks are grouped by transform, so that Apply can combine separate axes into one
        // position, rotation and scale.
        auto binding =
            std::find_if(state.bindings.begin(), state.bindings.end(),
                         [&](const TransformBinding& b) { return b.transform.Get() == transform; });
        if (binding == state.bindings.end()) {
            TransformBinding added;
            added.transform = Ref<Transform>(transform);
            // Takes the angles from the recorded pose and not from the live transform, which
            // another clip may already have turned if this one is added during play.
            added.bindEuler = RecordPose(*transform).localRotation.eulerAngles();
            state.bindings.push_back(std::move(added));
            binding = std::prev(state.bindings.end());
        }
        // Has a value here, since Problems has rejected clips with unknown properties above.
        const Channel channel = *track.channel();
        // Points into the clip's own track list, which stays valid because the state shares
        // ownership of the immutable clip.
        binding->curves.push_back({channel, &track.curve});
        binding->euler |=
            channel == Channel::EulerX || channel == Channel::EulerY || channel == Channel::EulerZ;
        binding->quaternion |= channel == Channel::RotationX || channel == Channel::RotationY ||
                               channel == Channel::RotationZ || channel == Channel::RotationW;
    }
    _states.push_back(std::move(state));
}

// Records a transform once, however many clips animate it, so the pose is the one from before
// playback. The returned reference lasts only until the next new transform is recorded, as the
// vector may then reallocate.
const Animator::BindPose& Animator::RecordPose(Transform& transform) {
    for (const BindPose& pose : _bindPoses) {
        if (pose.transform.Get() == &transform) {
            return pose;
        }
    }
    _bindPoses.push_back({Ref<Transform>(&transform), transform.localPosition(), transform.localRotation(),
                          transform.localScale()});
    return _bindPoses.back();
}

void Animator::EnterDefaultState() {
    _current = -1;
    _time = 0.0f;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].clip->name() == _defaultState) {
            _current = static_cast<int>(i);
            return;
        }
    }
    // An empty default state means the first clip and is accepted silently; only a name that
    // matches nothing gets a warning.
    if (!_defaultState.empty() && !_states.empty()) {
        Console::Warning(Describe() + ": the default state '" + _defaultState +
                         "' is not a clip; the first clip is the default");
    }
    _current = _states.empty() ? -1 : 0;
}

// Samples the current state at _time and writes the result to its transforms. Needs a valid
// _current, which Update checks beforehand.
void Animator::Apply() {
    const State& state = _states[static_cast<std::size_t>(_current)];
    const float length = state.clip->length();
    float t = 0.0f;
    if (length > 0.0f) {
        if (state.clip->loop()) {
            // fmod keeps the sign of the time, so backward play needs the correction: with length
            // 2, a time of 5 gives 1, while -0.5 stays -0.5 and becomes 1.5. A time of exactly 2
            // gives 0, the start of the next round.
            t = std::fmod(_time, length);
            if (t < 0.0f) {
                t += length;
            }
        } else {
            // Past either end the clip holds its first or last moment.
            t = std::clamp(_time, 0.0f, length);
        }
    }
    for (const TransformBinding& binding : state.bindings) {
        Transform* transform = binding.transform.Get();
        if (transform == nullptr) {
            continue;
        }
        // Starting from the current values leaves axes without a track as they are.
        Vector3 position = transform->localPosition();
        Vector3 scale = transform->localScale();
        // Euler axes start from the bind angles instead, because angles read back from a
        // quaternion can come out as a different triple for the same rotation.
        Vector3 euler = binding.bindEuler;
        Quaternion rotation(0.0f, 0.0f, 0.0f, 1.0f);
        bool moved = false;
        bool scaled = false;
        for (const ChannelCurve& entry : binding.curves) {
            const float value = entry.curve->Evaluate(t);
            switch (entry.channel) {
                case Channel::PositionX:
                    position.x = value;
                    moved = true;
                    break;
                case Channel::PositionY:
                    position.y = value;
                    moved = true;
                    break;
                case Channel::PositionZ:
                    position.z = value;
                    moved = true;
                    break;
                case Channel::EulerX:
                    euler.x = value;
                    break;
                case Channel::EulerY:
                    euler.y = value;
                    break;
                case Channel::EulerZ:
                    euler.z = value;
                    break;
                case Channel::RotationX:
                    rotation.x = value;
                    break;
                case Channel::RotationY:
                    rotation.y = value;
                    break;
                case Channel::RotationZ:
                    rotation.z = value;
                    break;
                case Channel::RotationW:
                    rotation.w = value;
                    break;
                case Channel::ScaleX:
                    scale.x = value;
                    scaled = true;
                    break;
                case Channel::ScaleY:
                    scale.y = value;
                    scaled = true;
                    break;
                case Channel::ScaleZ:
                    scale.z = value;
                    scaled = true;
                    break;
            }
        }
        // Position and scale are written only if a track drives them, so other code can control
        // them on the same transform.
        if (moved) {
            transform->SetLocalPosition(position);
        }
        if (binding.euler) {
            transform->SetLocalRotation(Quaternion::Euler(euler));
        } else if (binding.quaternion) {
            // Components are interpolated separately and lose unit length. Halfway from (0, 0, 0,
            // 1) to (0, 1, 0, 0) with flat tangents they are (0, 0.5, 0, 0.5) with norm 0.707,
            // which becomes (0, 0.707, 0, 0.707). A norm near zero has no usable direction and
            // falls back to identity.
            const float norm = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y +
                                         rotation.z * rotation.z + rotation.w * rotation.w);
            transform->SetLocalRotation(norm > 1e-6f ? Quaternion(rotation.x / norm, rotation.y / norm,
                                                                  rotation.z / norm, rotation.w / norm)
                                                     : Quaternion::identity());
        }
        if (scaled) {
            transform->SetLocalScale(scale);
        }
    }
}

std::string Animator::Describe() const {
    // The object's name is asked for only while attached, so messages also work for a component
    // without an object.
    return "Animator '" + (isAttached() ? sceneObject().name() : std::string("<unattached>")) + "'";
}

void Animator::Visit(FieldVisitor& visitor) {
    // Clips added through AddClip are not visited and so do not become part of the authored data.
    // Visiting new clips does not rebuild states that are already bound; that takes a Rebind.
    visitor("clips", _clips);
    visitor("clipFiles", _clipFiles);
    visitor("defaultState", _defaultState);
    visitor("speed", _speed);
}

}  // namespace Engine

// Stands outside the namespace, so the type is given by its qualified name.
ZELVANE_REGISTER_COMPONENT(Engine::Animator)
