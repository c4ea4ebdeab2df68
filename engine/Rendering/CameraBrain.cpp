/*
 * Turns the chosen virtual camera into the pose and lens of the real one, cutting or blending when
 * the choice changes. LateUpdate picks the clock and hands the step to ManualUpdate, which chooses
 * the camera, advances the blend and mixes the two states. Apply then writes the result out and
 * keeps it in _output, from which a later blend can start.
 */
#include "engine/Rendering/CameraBrain.h"

#include "engine/Loop/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

// Frame times summed in float fall a hair short of the blend time they should reach.
constexpr float kBlendEndTolerance = 1e-5f;

}  // namespace

void CameraBrain::SetDefaultBlendTime(float seconds) {
    _defaultBlendTime = Mathf::Max(seconds, 0.0f);
}

Camera* CameraBrain::OutputCamera() const {
    return isAttached() ? GetComponent<Camera>() : nullptr;
}

void CameraBrain::LateUpdate() {
    ManualUpdate(_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

VirtualCamera* CameraBrain::SelectLiveCamera() {
    return VirtualCamera::highestPriorityCamera();
}

CameraBrain::CameraState CameraBrain::StateOf(const VirtualCamera& camera) {
    const Transform& pose = camera.transform();
    return {pose.position(), pose.rotation(), camera.lens()};
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* live = SelectLiveCamera();
    VirtualCamera* previous = _active.Get();
    const bool changed = live != previous;

    if (changed) {
        // Before the first Apply there is no output to blend from, so the first camera shown cuts.
        // Requiring a positive time also keeps the later division by _blendDuration defined.
        const bool blend = live != nullptr && _hasOutput && _defaultBlendTime > 0.0f &&
                           _defaultBlendStyle != CameraBlendStyle::Cut;
        if (blend) {
            // An interrupted blend continues from where the camera is now.
            _blendFromCamera = _blending ? Ref<VirtualCamera>() : Ref<VirtualCamera>(previous);
            // Stored even when a source camera is followed, as the fallback should that camera be
            // destroyed during the blend. Style and duration are copied so that new defaults leave
            // a running blend alone.
            _blendFromState = _output;
            _blendStyle = _defaultBlendStyle;
            _blendDuration = _defaultBlendTime;
            _blendElapsed = 0.0f;
        }
        _blending = blend;
        _active = Ref<VirtualCamera>(live);
    } else if (_blending) {
        // The update that starts a blend adds no time. With a 2 second blend and steps of 0.5, the
        // fractions shown are 0, 0.25, 0.5 and 0.75, and the fourth added step ends it.
        _blendElapsed += Mathf::Max(deltaTime, 0.0f);
        if (_blendElapsed >= _blendDuration - kBlendEndTolerance) {
            _blending = false;
            _blendFromCamera = nullptr;
        }
    }

    if (live == nullptr) {
        return;
    }
    CameraState state = StateOf(*live);
    if (_blending) {
        VirtualCamera* from = _blendFromCamera.Get();
        const CameraState start = from != nullptr ? StateOf(*from) : _blendFromState;
        const float weight = CameraBlendWeight(_blendStyle, _blendElapsed / _blendDuration);
        state.position = Vector3::Lerp(start.position, state.position, weight);
        state.rotation = Quaternion::Slerp(start.rotation, state.rotation, weight);
        state.lens = LensSettings::Lerp(start.lens, state.lens, weight);
    }
    Apply(state);
    // Raised after Apply, so a handler that reads CurrentCameraState gets this update's state.
    if (changed) {
        _onCameraActivated.Invoke(live, previous);
    }
}

void CameraBrain::Apply(const CameraState& state) {
    _output = state;
    _hasOutput = true;
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = OutputCamera()) {
        camera->SetFieldOfView(state.lens.fieldOfView);
        camera->SetNearClipPlane(state.lens.nearClipPlane);
        camera->SetFarClipPlane(state.lens.farClipPlane);
    }
}

void CameraBrain::Visit(FieldVisitor& visitor) {
    visitor("defaultBlendTime", _defaultBlendTime);
    visitor("defaultBlendStyle", _defaultBlendStyle,
            {{CameraBlendStyle::Cut, "Cut"},
             {CameraBlendStyle::EaseInOut, "EaseInOut"},
             {CameraBlendStyle::EaseIn, "EaseIn"},
             {CameraBlendStyle::EaseOut, "EaseOut"},
             {CameraBlendStyle::Linear, "Linear"}});
    visitor("ignoreTimeScale", _ignoreTimeScale);
    // Visiting may put a negative time straight into the field; the setter brings it back to 0.
    SetDefaultBlendTime(_defaultBlendTime);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::CameraBrain)
