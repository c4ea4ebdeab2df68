#pragma once

#include <memory>
#include <vector>

#include "analytics/Core/IAnalyticsService.h"
#include "analytics/Diagnostics/EventView.h"
#include "engine/Core/Ref.h"
#include "engine/DI/IDisposable.h"
#include "engine/Events/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

namespace KalvoraGames::AnalyticService {

// A debugging screen: one row per registered event profile, each sending a test event, and
// a button that sends them all. After each send every button is disabled for
// `sendEventCooldown` seconds of scaled time. Test events take the normal send flow.
class AnalyticServiceDiagnosticPanel final : public Engine::Component, public virtual Engine::IDisposable {
public:
    // Makes the rows from the profiles registered now.
    void Initialize(std::shared_ptr<IAnalyticsService> analyticsService);
    // Removes every listener and stops running cooldowns without touching the buttons.
    void Dispose() override;
    void SendAll();

    const std::vector<Engine::Ref<EventView>>& EventViews() const { return _eventViews; }

    void Visit(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::RectTransform> eventsContainer;
    Engine::Ref<EventView> eventViewPrototype;
    Engine::Ref<Engine::Button> sendAllButton;
    float sendEventCooldown = 1.0f;

private:
    void EventViewOnEventSent();
    Engine::Task<> Cooldown(Engine::CancellationToken token);
    void SetInteractable(bool isInteractable);

    std::vector<Engine::Ref<EventView>> _eventViews;
    std::vector<Engine::Subscription> _rowSubscriptions;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    Engine::CancellationTokenSource _cooldowns;
};

}  // namespace KalvoraGames::AnalyticService
