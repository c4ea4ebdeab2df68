/*
 * Starts the attribution SDK and passes game events on to it. Initialize creates the SDK's scene
 * object, builds a configuration from the app token and build type, then starts the SDK. After
 * that, SendEvent translates an event into the SDK's form, tracks it and tells subscribers.
 * SendAttributionEvent is a static shortcut that needs no provider instance and raises no
 * notification.
 */
#include "game/Scripts/Analytics/AttributionAnalyticsProvider.h"

#include <utility>

#include "engine/Core/Console.h"
#include "engine/Loop/Application.h"
#include "engine/Platform/AttributionSdk.h"
#include "engine/Platform/AttributionSdkComponent.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"

namespace Vemtoro::Analytics {

using KalvoraGames::AnalyticService::ParameterValue;

namespace {

std::string ConvertToString(const ParameterValue& value) {
    if (value.IsNull()) {
        return "null";
    }
    // TryGet gives a pointer, so this tests whether the value is a boolean, not whether it is
    // true; false still enters the branch and becomes "0".
    if (const bool* flag = value.TryGet<bool>()) {
        return *flag ? "1" : "0";
    }
    return value.ToString();
}

}  // namespace

AttributionAnalyticsProvider::AttributionAnalyticsProvider(const AttributionAnalyticsConfig& config)
    : AttributionAnalyticsProvider(config.AppToken, config.SecretId, config.Info1, config.Info2, config.Info3,
                                   config.Info4) {}

AttributionAnalyticsProvider::AttributionAnalyticsProvider(std::string appToken, std::int64_t secretId,
                                                           std::int64_t info1, std::int64_t info2,
                                                           std::int64_t info3, std::int64_t info4)
    : appToken(std::move(appToken)),
      secretId(secretId),
      info1(info1),
      info2(info2),
      info3(info3),
      info4(info4) {}

Engine::Task<> AttributionAnalyticsProvider::Initialize(
    std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) {
    // The object is made first, since the configuration below refers to it by the same name.
    CreateAttributionComponent();
    const bool debug = Engine::Application::isDebugBuild();
    // The last argument is true only in release builds, the same builds that ask for the Suppress
    // log level below.
    Engine::AttributionSdkConfig config(
        appToken,
        debug ? Engine::AttributionEnvironment::Sandbox : Engine::AttributionEnvironment::Production, !debug);
    config.SetLogLevel(debug ? Engine::AttributionLogLevel::Debug : Engine::AttributionLogLevel::Suppress);
    config.SetEventBufferingEnabled(false);
    config.SetLaunchDeferredDeeplink(true);
    config.SetSendInBackground(true);
    // The callback is empty, so the game does nothing itself with a deferred deep link.
    config.SetDeferredDeeplinkDelegate([](const std::string&) {}, SdkObjectName);
    Engine::AttributionSdk::Start(config);
    // Nothing is awaited; this statement makes the function a coroutine, as its Task return type
    // requires.
    co_return;
}

void AttributionAnalyticsProvider::CreateAttributionComponent() {
    auto object = Engine::SceneObject::Create(SdkObjectName);
    Engine::SceneManager::DontDestroyOnLoad(*object);
    object->AddComponent<Engine::AttributionSdkComponent>();
}

void AttributionAnalyticsProvider::SendEvent(const std::shared_ptr<IEvent>& event) {
    const std::string* token = event->CustomAttributes().Find(AttributionTokeAttributeKey);
    // Logged but not fatal: the event still goes on with an empty token, and its parameters are
    // sent as usual.
    if (!token) {
        Engine::Console::Error("Attribution token is missing for event " + event->Id() +
                               " (custom attribute '" + AttributionTokeAttributeKey + "').");
    }
    Engine::AttributionSdkEvent sdkEvent(token ? *token : std::string());
    sdkEvent.callbackParameters.reserve(event->Parameters().size());
    for (const auto& [key, value] : event->Parameters()) {
        sdkEvent.AddCallbackParameter(key, ConvertToString(value));
    }
    Engine::AttributionSdk::TrackEvent(std::move(sdkEvent));
    // Raised after the event is handed to the SDK, also when its token was missing, so it does not
    // confirm delivery.
    _onEventSent.Invoke(*this, event);
}

void AttributionAnalyticsProvider::SendAttributionEvent(const std::string& token) {
    Engine::AttributionSdk::TrackEvent(Engine::AttributionSdkEvent(token));
}

}  // namespace Vemtoro::Analytics
