#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/RawImage.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreview.h"

namespace KalvoraGames::Zelvane {

// One live plane preview of the hangar shown on a raw image, with a loading panel while it
// loads, and the camera circling the model. The select buttons and the viewport each own
// one; whoever owns it releases it when its widget de-initialises.
class HangarAirplanePreviewImage {
public:
    using PreviewRequest = std::function<Engine::Task<std::shared_ptr<IRenderTexturePreview>>()>;

    // The first angle of the circling camera, degrees about the vertical axis.
    static constexpr float StartTurnAngle = 45.0f;

    // Binds the layout's image and loading panel (either may be missing).
    void Bind(Engine::RawImage* image, Engine::SceneObject* loadingPanel);

    // Hides the image behind the loading panel, disposes the held preview, awaits the request
    // and shows the new preview one frame later. A preview that arrives after the token was
    // cancelled is disposed at once, and nothing more is touched; a failed request leaves the
    // image hidden and the loading panel shown, and fails the task.
    Engine::Task<> Load(PreviewRequest request, Engine::CancellationToken token);

    // Moves the camera round the model by turnSpeed (degrees per second) times the step;
    // only while a preview is held and active.
    void Turn(float deltaTime, float turnSpeed);

    // Disposes the held preview and takes its texture off the image.
    void Release();

    IRenderTexturePreview* Preview() const { return _objectPreview.get(); }
    Engine::RawImage* Image() const { return _image.Get(); }
    float TurnAngle() const { return _turnAngle; }

    // The camera pose for a model of those dimensions seen from the angle: on a circle about
    // the vertical axis, distant by the model's size, aimed at the middle of its height.
    static void CameraPose(float turnAngle, const Engine::Vector3& dimensions, Engine::Vector3& position,
                           Engine::Quaternion& rotation);

private:
    void SetImageShown(bool shown);

    Engine::Ref<Engine::RawImage> _image;
    Engine::Ref<Engine::SceneObject> _loadingPanel;
    std::shared_ptr<IRenderTexturePreview> _objectPreview;
    float _turnAngle = StartTurnAngle;
};

}  // namespace KalvoraGames::Zelvane
