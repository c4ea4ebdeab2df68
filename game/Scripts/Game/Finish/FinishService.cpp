/*
 * Flies a copy of a finished plane's model from the point where the plane crossed the line to a
 * landing place of the track, along a four-point Bezier curve. The list of shown models is the
 * shared state: its size picks the next landing place, and clearing walks it to give the models
 * back. One cancellation source covers the running flights, so a single cancel stops them
 * together. After disposal no new flight starts.
 */
#include "game/Scripts/Game/Finish/FinishService.h"

#include <string>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/TweenTasks.h"
#include "engine/Scene/ObjectOperations.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "foundation/Utilities/Tweening/TweenUtility.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"
#include "game/Scripts/Game/Finish/FinishViewLayout.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

FinishService::FinishService(std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                             std::shared_ptr<IPreprocessorPool> preprocessorPool,
                             std::shared_ptr<ITrackService> trackService)
    : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _preprocessorPool(std::move(preprocessorPool)),
      _trackService(std::move(trackService)) {
    // The root object is kept as a Ref, not owned here, so it is looked up again before it is
    // destroyed on disposal.
    auto root = Engine::SceneObject::Create("FinishService");
    _layoutParent = Engine::Ref<Engine::Transform>(&root->transform());
}

FinishService::~FinishService() = default;

// Null both when there is no track service and when the track's layout is of another type, so the
// caller needs one check only.
FinishViewLayout* FinishService::Layout() const {
    return _trackService == nullptr ? nullptr
                                    : dynamic_cast<FinishViewLayout*>(_trackService->FinishViewLayout());
}

// Everything that can fail is checked before a model is taken from the pool, so an early return
// leaves nothing to give back and the count unchanged.
void FinishService::ShowAirplaneFinish(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) {
    if (_disposed || airplaneLogic == nullptr) {
        return;
    }
    // The raw simulated pose where the plane crossed the line, not the drawn one.
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    // Physics comes first and the interpolated pose is the fallback. With neither, the flight
    // starts from the default position and the identity rotation.
    if (const auto physics = airplaneLogic->PhysicsController()) {
        position = physics->Position();
        rotation = physics->Rotation();
    } else if (const auto pose = airplaneLogic->InterpolatedTransformReference()) {
        position = pose->Position();
        rotation = pose->Rotation();
    }
    const auto pilot = airplaneLogic->AirplanePilot();
    const std::string pilotName = pilot == nullptr ? std::string() : pilot->DebugName();

    FinishViewLayout* layout = Layout();
    if (layout == nullptr) {
        Log::Error("The track has no FinishViewLayout: no landing flight for " + pilotName);
        return;
    }
    // Counts models shown, not planes finished, so a plane that got no model does not use up a
    // landing place.
    const auto index = _airplaneViews.size();
    // With three finish points the indices are 0 to 2, so a fourth plane, index 3, is left out
    // without a log entry.
    if (index >= layout->AirplaneFinishPoints.size()) {
        return;
    }
    Engine::Transform* finishPoint = layout->AirplaneFinishPoints[index].Get();
    if (finishPoint == nullptr) {
        Log::Error("FinishViewLayout.AirplaneFinishPoints[" + std::to_string(index) +
                   "] is missing: no landing flight for " + pilotName);
        return;
    }
    const auto* viewConfig = AirplaneConfigs::GetAirplaneViewId(airplaneLogic->ConfigId().ViewId);
    if (viewConfig == nullptr) {
        Log::Error("No AirplaneViewConfig row '" + airplaneLogic->ConfigId().ViewId.ToString() +
                   "': no landing flight for " + pilotName);
        return;
    }

    const std::string& key = viewConfig->ModelAssetKey();
    // Checked on the template, so a model of the wrong kind is never taken out of the pool.
    const auto modelTemplate = _sceneObjectPoolService->GetTemplate(key);
    if (modelTemplate == nullptr || modelTemplate->GetComponent<AirplaneViewSkinPoolItem>() == nullptr) {
        Log::Error("The model '" + key + "' has no AirplaneViewSkinPoolItem: no landing flight for " +
                   pilotName);
        return;
    }
    auto* skin = _preprocessorPool->Get<AirplaneViewSkinPoolItem>(key, _layoutParent.Get());
    auto model = skin->sceneObject().SharedFromThis();
    model->SetName(key + "  " + pilotName);
    auto& modelTransform = model->transform();
    modelTransform.SetPositionAndRotation(position, rotation);
    // Stored before the flight starts, which moves the next plane on to the next landing place and
    // lets clearing find this model.
    _airplaneViews.push_back(model);

    const Engine::Vector3 a = position;
    // The inner points set the directions at both ends. With the default lengths of 50, a plane at
    // z = 0 heading along +z to a finish point at z = 200 facing the same way gets b at z = 50 and
    // c at z = 150.
    const Engine::Vector3 b = a + (rotation * Engine::Vector3::forward()) * layout->StartSplineTangentLength;
    const Engine::Vector3 d = finishPoint->position();
    const Engine::Vector3 c = d - finishPoint->forward() * layout->EndSplineTangentLength;

    Engine::Ref<Engine::SceneObject> target(model);
    auto tween = ::Utilities::Tweening::TweenUtility::DoBezier4(
        [target](const Engine::Vector3& point, const Engine::Vector3& tangent) {
            // The callback holds a Ref and looks the model up at each update, so a model that is
            // gone is skipped.
            if (auto* object = target.Get()) {
                object->transform().SetPositionAndRotation(
                    point, Engine::Quaternion::LookRotation(tangent, Engine::Vector3::up()));
            }
        },
        [a] { return a; }, [b] { return b; }, [c] { return c; }, [d] { return d; },
        layout->AirplaneLandingDuration);
    tween->SetEase(Engine::Tweening::Ease::OutSine);
    tween->SetLink(*model);
    // The token belongs to the current source, so the next clearing ends this flight.
    Engine::Tweening::TweenTasks::KillOnCancel(tween, _animationCancellation.Token());
}

void FinishService::RemoveAllFinishAirplaneViews() {
    // Cancelling comes before the models go back, otherwise a running flight could go on moving a
    // model that the pool has handed out again.
    _animationCancellation.Cancel();
    _animationCancellation.Dispose();
    // A cancelled source stays cancelled, so later flights need a new one or they would be killed
    // at their start.
    _animationCancellation = Engine::CancellationTokenSource();
    // A copy destroyed with its level scene is given back too: the pool then stops tracking
    // it (and lets its memory go) without stacking it.
    for (const auto& model : _airplaneViews) {
        if (model != nullptr) {
            _sceneObjectPoolService->TryReturnToPool(model);
        }
    }
    _airplaneViews.clear();
}

void FinishService::Dispose() {
    if (_disposed) {
        return;
    }
    // The models leave before their parent object is destroyed, since destroying a parent takes
    // its children with it.
    RemoveAllFinishAirplaneViews();
    _disposed = true;
    if (auto* root = _layoutParent.Get()) {
        Engine::Destroy(&root->sceneObject());
    }
}

}  // namespace KalvoraGames::Zelvane
