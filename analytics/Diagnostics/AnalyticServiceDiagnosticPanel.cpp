/*
 * Shows one row per registered event profile and sends events from the rows, one at a time or all
 * together. A sent event starts a cooldown that disables the send-all button and the rows, waits,
 * and enables them again. The row subscriptions and the cooldown's token stay in use until
 * Dispose, which ends both.
 */
#include "analytics/Diagnostics/AnalyticServiceDiagnosticPanel.h"

#include <cmath>
#include <utility>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Waits.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::AnalyticService::AnalyticServiceDiagnosticPanel)

namespace KalvoraGames::AnalyticService {

// Call it once: a second call would add another click listener and another set of rows. Profiles
// registered later get no row.
void AnalyticServiceDiagnosticPanel::Initialize(std::shared_ptr<IAnalyticsService> analyticsService) {
    _analyticsService = std::move(analyticsService);
    if (sendAllButton) {
        sendAllButton->onClick().AddListener(
            Engine::Action<>::From<&AnalyticServiceDiagnosticPanel::SendAll>(*this));
    }
    // Without a prototype or a container there are no rows, but the send-all button is already
    // wired and then only starts the cooldown.
    if (!eventViewPrototype || !eventsContainer) {
        return;
    }
    for (const auto& profile : _analyticsService->EventProfiles()) {
        EventView* row = Engine::Instantiate(*eventViewPrototype, &eventsContainer->transform());
        // The row is switched on explicitly, so the prototype itself may be kept inactive.
        row->sceneObject().SetActive(true);
        row->Initialize(profile, _analyticsService);
        _rowSubscriptions.push_back(
            row->OnEventSent().Add<&AnalyticServiceDiagnosticPanel::EventViewOnEventSent>(*this));
        _eventViews.emplace_back(row);
    }
}

void AnalyticServiceDiagnosticPanel::SendAll() {
    for (const auto& row : _eventViews) {
        if (row) {
            row->SendEvent();
        }
    }
    EventViewOnEventSent();
}

void AnalyticServiceDiagnosticPanel::EventViewOnEventSent() {
    Cooldown(_cooldowns.Token()).Forget();
}

Engine::Task<> AnalyticServiceDiagnosticPanel::Cooldown(Engine::CancellationToken token) {
    SetInteractable(false);
    // Whole milliseconds, halves to even.
    const float milliseconds = std::nearbyint(sendEventCooldown * 1000.0f);
    try {
        // For example, a cooldown of 0.2504 becomes 250.4 ms, then 250, and the wait lasts 0.25 s.
        co_await Engine::Tasks::Delay(milliseconds / 1000.0f, Engine::Tasks::DelayType::Scaled,
                                      Engine::Tasks::PlayerLoopTiming::Update, token);
    } catch (const Engine::OperationCanceledException&) {
        co_return;  // the panel was disposed: touch nothing
    }
    SetInteractable(true);
}

void AnalyticServiceDiagnosticPanel::SetInteractable(bool isInteractable) {
    if (sendAllButton) {
        sendAllButton->SetInteractable(isInteractable);
    }
    for (const auto& row : _eventViews) {
        if (row) {
            row->SetInteractable(isInteractable);
        }
    }
}

void AnalyticServiceDiagnosticPanel::Dispose() {
    // Cancelled first, so that a waiting cooldown does not enable rows that have been disposed.
    _cooldowns.Cancel();
    for (const auto& row : _eventViews) {
        if (row) {
            row->Dispose();
        }
    }
    for (auto& subscription : _rowSubscriptions) {
        subscription.Dispose();
    }
    _rowSubscriptions.clear();
    if (sendAllButton) {
        // Drops every listener on the button, not just SendAll.
        sendAllButton->onClick().RemoveAllListeners();
    }
}

void AnalyticServiceDiagnosticPanel::Visit(Engine::FieldVisitor& v) {
    v("eventsContainer", eventsContainer);
    v("eventViewPrototype", eventViewPrototype);
    v("sendAllButton", sendAllButton);
    v("sendEventCooldown", sendEventCooldown);
}

}  // namespace KalvoraGames::AnalyticService
