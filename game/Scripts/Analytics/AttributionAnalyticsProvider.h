#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "analytics/AnalyticsProviders/IAnalyticsProvider.h"
#include "engine/Events/Event.h"
#include "game/Scripts/Analytics/AttributionAnalyticsConfig.h"

namespace Vemtoro::Analytics {

// Forwards every event to the attribution SDK: the event's "attribution_token" custom
// attribute is the SDK event token, and every parameter becomes a callback parameter
// (null gives "null", booleans "1" and "0", everything else its default text).
class AttributionAnalyticsProvider final : public KalvoraGames::AnalyticService::IAnalyticsProvider {
public:
    using IEvent = KalvoraGames::AnalyticService::IEvent;
    using IAnalyticsProvider = KalvoraGames::AnalyticService::IAnalyticsProvider;

    // The custom attribute of an event profile that carries the SDK's event token.
    static constexpr const char* AttributionTokeAttributeKey = "attribution_token";
    // The scene object that carries the SDK component.
    static constexpr const char* SdkObjectName = "AttributionSdk";

    explicit AttributionAnalyticsProvider(const AttributionAnalyticsConfig& config);
    AttributionAnalyticsProvider(std::string appToken, std::int64_t secretId, std::int64_t info1,
                                 std::int64_t info2, std::int64_t info3, std::int64_t info4);

    // Starts the SDK (sandbox with debug logging in debug builds, production with logging
    // suppressed in release builds) on a new object that survives scene loads. Synchronous.
    Engine::Task<> Initialize(
        std::shared_ptr<KalvoraGames::Base::IProgressReceiver> progressReceiver) override;
    // A missing token is a console error; the event is tracked without one.
    void SendEvent(const std::shared_ptr<IEvent>& event) override;
    Engine::EventHandle<IAnalyticsProvider&, const std::shared_ptr<IEvent>&>& OnEventSent() override {
        return _onEventSent;
    }

    // Tracks a bare SDK event with the token and no parameters.
    static void SendAttributionEvent(const std::string& token);

private:
    void CreateAttributionComponent();

    Engine::Event<IAnalyticsProvider&, const std::shared_ptr<IEvent>&> _onEventSent;
    std::string appToken;
    // Kept as authored; the SDK is not given them.
    std::int64_t secretId;
    std::int64_t info1;
    std::int64_t info2;
    std::int64_t info3;
    std::int64_t info4;
};

}  // namespace Vemtoro::Analytics
