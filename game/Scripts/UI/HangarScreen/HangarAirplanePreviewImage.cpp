/*
 * Swaps live previews on a raw image and circles the held preview's camera around its model. Load
 * drops the old preview before it awaits the next, then Turn advances the camera from a stored
 * angle that survives reloads, and Release drops the preview and its texture. The image and the
 * loading panel are shown in opposition, one hidden whenever the other is visible.
 */
#include "game/Scripts/UI/HangarScreen/HangarAirplanePreviewImage.h"

#include <cmath>
#include <utility>

#include "engine/Tasks/Waits.h"

namespace KalvoraGames::Zelvane {

void HangarAirplanePreviewImage::Bind(Engine::RawImage* image, Engine::SceneObject* loadingPanel) {
    _image = Engine::Ref<Engine::RawImage>(image);
    _loadingPanel = Engine::Ref<Engine::SceneObject>(loadingPanel);
}

Engine::Task<> HangarAirplanePreviewImage::Load(PreviewRequest request, Engine::CancellationToken token) {
    SetImageShown(false);
    if (auto* image = _image.Get()) {
        image->SetTexture(nullptr);
    }
    if (_objectPreview != nullptr) {
        // Moving the pointer out first leaves the member null while Dispose runs, so Preview()
        // cannot return a preview that is being disposed.
        auto held = std::move(_objectPreview);
        held->Dispose();
    }
    auto pending = request();
    auto preview = co_await std::move(pending);
    // The request is not given the token, so a preview can still arrive after cancellation; no one
    // else here holds it, hence the disposal before any member is touched.
    if (token.IsCancellationRequested()) {
        if (preview != nullptr) {
            preview->Dispose();
        }
        co_return;
    }
    _objectPreview = std::move(preview);
    if (auto* image = _image.Get()) {
        image->SetTexture(_objectPreview == nullptr ? nullptr : _objectPreview->PreviewTexture());
    }
    auto frame = Engine::Tasks::NextFrame(Engine::Tasks::PlayerLoopTiming::Update, token);
    co_await std::move(frame);
    SetImageShown(true);
}

void HangarAirplanePreviewImage::Turn(float deltaTime, float turnSpeed) {
    if (_objectPreview == nullptr || !_objectPreview->IsActive()) {
        return;
    }
    // The remainder keeps the angle small however long the preview turns: 359.9 plus 0.02 s at 10
    // degrees per second gives 360.1, stored as about 0.1.
    _turnAngle = std::fmod(_turnAngle + deltaTime * turnSpeed, 360.0f);
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    CameraPose(_turnAngle, _objectPreview->ObjectDimensions(), position, rotation);
    _objectPreview->SetCameraTransform(position, rotation);
}

void HangarAirplanePreviewImage::CameraPose(float turnAngle, const Engine::Vector3& dimensions,
                                            Engine::Vector3& position, Engine::Quaternion& rotation) {
    const Engine::Quaternion turn = Engine::Quaternion::Euler(0.0f, turnAngle, 0.0f);
    const Engine::Vector3 center{0.0f, dimensions.y / 2.0f, 0.0f};
    // The centre lies on the vertical axis, so turning leaves it in place and the camera stays one
    // dimensions-length away. For dimensions (4, 2, 6) at angle 0 the centre is (0, 1, 0) and the
    // camera sits at (4, 3, 6).
    position = turn * (center + dimensions);
    rotation = Engine::Quaternion::LookRotation(center - position, Engine::Vector3::up());
}

void HangarAirplanePreviewImage::Release() {
    if (auto* image = _image.Get()) {
        image->SetTexture(nullptr);
    }
    if (_objectPreview != nullptr) {
        auto held = std::move(_objectPreview);
        held->Dispose();
    }
}

void HangarAirplanePreviewImage::SetImageShown(bool shown) {
    if (auto* image = _image.Get()) {
        image->sceneObject().SetActive(shown);
    }
    if (auto* panel = _loadingPanel.Get()) {
        panel->SetActive(!shown);
    }
}

}  // namespace KalvoraGames::Zelvane
