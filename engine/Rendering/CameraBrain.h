#pragma once

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Events/EventHandle.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/CameraBlendStyle.h"
#include "engine/Rendering/LensSettings.h"
#include "engine/Rendering/VirtualCamera.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Camera;

// Drives the Camera on its own object from the virtual cameras. Each LateUpdate (after every
// other component's, the virtual cameras' included):
//   1 the live virtual camera is chosen: the enabled one of highest priority, ties going to
//     the one enabled most recently;
//   2 when it differs from the previous one, a blend starts over the default blend time in
//     the default style - from the previous virtual camera while it still exists, else from
//     where the camera is now (also when a blend was under way) - or, with a blend time of 0,
//     the Cut style or nothing shown yet, the camera cuts;
//   3 the camera's world pose and lens are set to the live camera's, or to the blend between
//     the two (position lerped, rotation slerped, lens lerped by the style's weight).
// The frame a blend starts shows its start; it ends once the blend time has elapsed (scaled
// game time, or unscaled with ignoreTimeScale). With no enabled virtual camera the camera
// stays where it is. A change of the default blend time applies to blends started later.
// Virtual cameras are read in world space: keep them off the brain's own object and its
// children, which move with the output.
class CameraBrain final : public Component {
public:
    static constexpr int kExecutionOrder = VirtualCamera::kExecutionOrder + 1;

    // The pose and lens the camera is given.
    struct CameraState {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        LensSettings lens;
    };

    // Seconds; 0 cuts. A negative time is stored as 0.
    float defaultBlendTime() const noexcept { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds);
    CameraBlendStyle defaultBlendStyle() const noexcept { return _defaultBlendStyle; }
    void SetDefaultBlendStyle(CameraBlendStyle style) { _defaultBlendStyle = style; }
    bool ignoreTimeScale() const noexcept { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { _ignoreTimeScale = value; }

    // The live virtual camera chosen by the last update; null when there was none.
    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const noexcept { return _blending; }
    // The camera this brain drives (on its object), or null.
    Camera* OutputCamera() const;
    // The state given to the camera by the last update.
    const CameraState& CurrentCameraState() const noexcept { return _output; }

    // Raised when a virtual camera becomes live: (the new one, the previous one or null).
    EventHandle<VirtualCamera*, VirtualCamera*>& OnCameraActivated() { return _onCameraActivated; }

    // One update with the given time step, as LateUpdate runs it.
    void ManualUpdate(float deltaTime);

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Visit(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    static VirtualCamera* SelectLiveCamera();
    static CameraState StateOf(const VirtualCamera& camera);
    void Apply(const CameraState& state);

    float _defaultBlendTime = 2.0f;
    CameraBlendStyle _defaultBlendStyle = CameraBlendStyle::EaseInOut;
    bool _ignoreTimeScale = false;

    Ref<VirtualCamera> _active;
    bool _hasOutput = false;
    CameraState _output;

    bool _blending = false;
    Ref<VirtualCamera> _blendFromCamera;  // null: blend from _blendFromState
    CameraState _blendFromState;
    CameraBlendStyle _blendStyle = CameraBlendStyle::EaseInOut;
    float _blendDuration = 0.0f;
    float _blendElapsed = 0.0f;

    Event<VirtualCamera*, VirtualCamera*> _onCameraActivated;
};

}  // namespace Engine
