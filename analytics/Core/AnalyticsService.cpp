/*
 * Runs analytics sends from a profile id or a ready event through to the composite provider. Event
 * profiles, funnels and parameter providers sit in maps keyed by id, filled by the constructor and
 * the Register methods, which refuse further entries once Initialize has completed. Both SendEvent
 * overloads share the same check and the same hand-over; the one taking an id also resolves
 * parameters and merges attached events, and SendFunnelEvent is a front end to it. The funnel
 * parameter names are static and shared by the whole process, so the service constructed last
 * decides them.
 */
#include "analytics/Core/AnalyticsService.h"

#include <algorithm>
#include <utility>

#include "analytics/Core/AnalyticServiceConstants.h"
#include "analytics/Core/EmptyParametersFormatter.h"
#include "analytics/Core/Event.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"

namespace KalvoraGames::AnalyticService {

namespace {

constexpr const char* kNotResolvedValue = "value provider not resolved";
constexpr const char* kDiagnosticsPanelResource = "AnalyticsDiagnosticsPanel";

template <typename T>
void RequireNotNull(const std::shared_ptr<T>& value, const char* what) {
    if (!value) {
        throw Engine::ArgumentException(std::string("AnalyticsService: ") + what + " is null.");
    }
}

}  // namespace

AnalyticsService::AnalyticsService(std::shared_ptr<IEventsContainer> container,
                                   std::shared_ptr<IParametersFormatter> formatter)
    : _analyticsProvider(std::make_shared<CompositeAnalyticsProvider>()),
      _parametersFormatter(formatter ? std::move(formatter) : std::make_shared<EmptyParametersFormatter>()) {
    if (container) {
        if (auto settings = container->Settings()) {
            _settings = std::move(*settings);
        }
    }
    // Written even without a container, in which case the default settings apply and names left by
    // an earlier service are overwritten.
    AnalyticServiceConstants::FunnelParameter = _settings.FunnelEvenParameter();
    AnalyticServiceConstants::FunnelStepParameter = _settings.FunnelEventStepParameter();
    AnalyticServiceConstants::FunnelIndexParameter = _settings.FunnelEventIndexParameter();
    if (!container) {
        return;
    }
    for (const auto& profile : container->EventProfiles()) {
        auto runtime = std::make_shared<RuntimeEventProfile>(*profile);
        // The id is copied out before the pointer is moved, because the order in which Add's
        // arguments are evaluated is not fixed and reading the id from `runtime` in the same call
        // could hit a moved-from pointer.
        const std::string id = runtime->Id();
        _eventProfiles.Add(id, std::move(runtime));
    }
    for (const auto& profile : container->FunnelProfiles()) {
        _funnelProfiles.Add(profile->FunnelId(), std::make_shared<RuntimeFunnelProfile>(*profile));
    }
}

std::vector<std::shared_ptr<IEventProfile>> AnalyticsService::EventProfiles() const {
    std::vector<std::shared_ptr<IEventProfile>> profiles;
    for (const auto& [id, profile] : _eventProfiles) {
        // Callers get the live runtime profiles that sends work on, not copies.
        profiles.push_back(profile);
    }
    return profiles;
}

std::vector<std::shared_ptr<IFunnelProfile>> AnalyticsService::FunnelProfiles() const {
    std::vector<std::shared_ptr<IFunnelProfile>> profiles;
    for (const auto& [id, profile] : _funnelProfiles) {
        profiles.push_back(profile);
    }
    return profiles;
}

void AnalyticsService::OpenDiagnosticsPanel() {
    if (_diagnosticPanel) {
        return;
    }
    // Ownership is checked before anything is loaded or instantiated, so this failure leaves no
    // object behind. The lock gives null when no shared pointer owns the service.
    auto self = weak_from_this().lock();
    if (!self) {
        Engine::Console::Error("The analytics diagnostic panel needs a service owned by a shared pointer.");
        return;
    }
    auto prefab = Engine::Resources::LoadPrefab(kDiagnosticsPanelResource);
    if (!prefab) {
        Engine::Console::Error(std::string("The analytics diagnostic panel resource '") +
                               kDiagnosticsPanelResource + "' does not exist.");
        return;
    }
    auto object = Engine::Instantiate(*prefab);
    auto* panel = object->GetComponent<AnalyticServiceDiagnosticPanel>();
    if (!panel) {
        Engine::Console::Error(std::string("The resource '") + kDiagnosticsPanelResource +
                               "' has no AnalyticServiceDiagnosticPanel.");
        // The instance was already created, so it has to be removed again before giving up.
        Engine::DestroyImmediate(object);
        return;
    }
    // The reference is stored before Initialize, so a nested call to open the panel during
    // initialization finds it and returns.
    _diagnosticPanel = Engine::Ref<AnalyticServiceDiagnosticPanel>(panel);
    panel->Initialize(std::move(self));
}

void AnalyticsService::CloseDiagnosticsPanel() {
    if (auto* panel = _diagnosticPanel.Get()) {
        // The panel is disposed while its object still exists; the reference is then reset so that
        // a later open can create a new panel.
        panel->Dispose();
        Engine::Destroy(&panel->sceneObject());
    }
    _diagnosticPanel = nullptr;
}

void AnalyticsService::SendFunnelEvent(const std::string& eventId, const std::string& funnelId,
                                       const std::string& stepId,
                                       std::shared_ptr<IParametersFormatter> formatter) {
    const auto* funnel = _funnelProfiles.Find(funnelId);
    if (!funnel) {
        throw AnalyticsServiceException("Funnel with id: " + funnelId + " not registered.");
    }
    // The step id is the key and the authored index is the value, so the caller never passes an
    // index. An unknown funnel or step throws before any event is built.
    const std::string* index = (*funnel)->StepsIndexPairs().Find(stepId);
    if (!index) {
        throw AnalyticsServiceException("Step with id: " + stepId + " not registered in funnel " + funnelId +
                                        ".");
    }
    // These travel as additional values, so each reaches the event only if the event profile lists
    // that parameter name, and a parameter provider registered for the same name takes precedence.
    ParameterMap values;
    values.Set(AnalyticServiceConstants::FunnelParameter, funnelId);
    values.Set(AnalyticServiceConstants::FunnelIndexParameter, *index);
    values.Set(AnalyticServiceConstants::FunnelStepParameter, stepId);
    SendEvent(eventId, values, std::move(formatter));
}

// Takes the event's parameters as they are: nothing is resolved and no attached events are merged,
// but the id must still belong to a registered profile. A refused event is a console warning, not
// an exception.
void AnalyticsService::SendEvent(std::shared_ptr<IEvent> event,
                                 std::shared_ptr<IParametersFormatter> formatter) {
    RequireNotNull(event, "event");
    RuntimeEventProfile& profile = EventProfileOf(event->Id());
    std::optional<StepMark> mark;
    if (!CanSend(*event, profile, mark)) {
        Engine::Console::Warning("Event " + event->ToString() + " not sent.");
        return;
    }
    HandOver(event, formatter.get(), mark);
}

void AnalyticsService::SendEvent(const std::string& id, const ParameterMap& additionalValues,
                                 std::shared_ptr<IParametersFormatter> parametersFormatter) {
    RuntimeEventProfile& profile = EventProfileOf(id);
    std::shared_ptr<Event> event = CreateEvent(profile, additionalValues);
    std::optional<StepMark> mark;
    // The check sees only the event's own parameters, because attached events are merged after it.
    // A refused event therefore never reaches the lookup of attached ids, which can throw.
    if (!CanSend(*event, profile, mark)) {
        Engine::Console::Warning("Event " + event->ToString() + " not sent.");
        return;
    }
    MergeAttachedEvents(*event, profile, additionalValues);
    HandOver(event, parametersFormatter.get(), mark);
}

void AnalyticsService::ClearFunnel() {
    for (const auto& [id, funnel] : _funnelProfiles) {
        funnel->Clear();
    }
}

IAnalyticsService& AnalyticsService::RegisterEventProfile(std::shared_ptr<IEventProfile> profile) {
    ThrowIfInitialized("Can't register event profile after initialization.");
    RequireNotNull(profile, "profile");
    auto runtime = std::make_shared<RuntimeEventProfile>(*profile);
    // Checked explicitly so that a duplicate id is reported as a service exception before the map
    // is touched.
    if (_eventProfiles.ContainsKey(runtime->Id())) {
        throw AnalyticsServiceException("Event profile with id: " + runtime->Id() + " already registered.");
    }
    const std::string id = runtime->Id();
    _eventProfiles.Add(id, std::move(runtime));
    return *this;
}

IAnalyticsService& AnalyticsService::RegisterParameterProvider(
    std::shared_ptr<IAnalyticsParametersProvider> parametersProvider) {
    ThrowIfInitialized("Can't register parameter provider after initialization.");
    RequireNotNull(parametersProvider, "parameters provider");
    for (const auto& id : parametersProvider->ParametersId()) {
        if (_parameterProviders.ContainsKey(id)) {
            throw AnalyticsServiceException("Parameter with id: " + id + " already added.");
        }
        // One provider is stored under each id it serves, all entries sharing the same object. An
        // id must be unique across providers and also within one provider's own list.
        _parameterProviders.Add(id, parametersProvider);
    }
    return *this;
}

IAnalyticsService& AnalyticsService::RegisterAnalyticsProvider(
    std::shared_ptr<IAnalyticsProvider> analyticsProvider) {
    ThrowIfInitialized("Can't register analytics provider after initialization.");
    RequireNotNull(analyticsProvider, "analytics provider");
    _analyticsProvider->RegisterAnalyticsProvider(std::move(analyticsProvider));
    return *this;
}

IAnalyticsService& AnalyticsService::RegisterFunnelProfile(std::shared_ptr<IFunnelProfile> profile) {
    ThrowIfInitialized("Can't register funnel profile after initialization.");
    RequireNotNull(profile, "profile");
    _funnelProfiles.Add(profile->FunnelId(), std::make_shared<RuntimeFunnelProfile>(*profile));
    return *this;
}

Engine::Task<> AnalyticsService::Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    if (_isInitialized) {
        co_return;
    }
    // A provider that serves several ids is initialised once per id, in registration order.
    for (const auto& [id, provider] : _parameterProviders) {
        provider->Initialize();
    }
    co_await _analyticsProvider->Initialize(std::move(progressReceiver));
    // Set only after both stages succeed. After a failure registration stays open, and another
    // call runs the whole sequence again, including parameter providers that were already
    // initialized.
    _isInitialized = true;
}

RuntimeEventProfile& AnalyticsService::EventProfileOf(const std::string& id) const {
    const auto* profile = _eventProfiles.Find(id);
    if (!profile) {
        throw AnalyticsServiceException("Event with id: " + id + " not registered.");
    }
    // The map keeps ownership; the reference is meant for use within the current send.
    return **profile;
}

std::shared_ptr<Event> AnalyticsService::CreateEvent(const RuntimeEventProfile& profile,
                                                     const ParameterMap& additionalValues) {
    return std::make_shared<Event>(profile.Id(), profile.EventType(),
                                   PrepareParameters(profile, additionalValues), profile.Attributes());
}

ParameterMap AnalyticsService::PrepareParameters(const RuntimeEventProfile& profile,
                                                 const ParameterMap& additionalValues) {
    ParameterMap parameters;
    // Room for the attached events' parameters too, which are merged in later.
    std::size_t count = profile.ParameterIds().size();
    for (const std::string& id : profile.AttachedEventIds()) {
        // An unregistered attached id is only left out of the count here; MergeAttachedEvents is
        // what throws for it.
        if (const auto* attached = _eventProfiles.Find(id)) {
            count += (*attached)->ParameterIds().size();
        }
    }
    // This is an upper bound, as ids shared between profiles are counted twice: 3 own ids with
    // attached profiles of 2 and 4 reserve 9, even if fewer distinct ones result.
    parameters.reserve(count);
    ResolveParameters(profile, additionalValues, parameters);
    return parameters;
}

// Sets the value of each of the profile's parameters, once per id (the first time the list
// names it), in list order: the values of an attached event overwrite the event's own in place.
void AnalyticsService::ResolveParameters(const RuntimeEventProfile& profile,
                                         const ParameterMap& additionalValues, ParameterMap& parameters) {
    const std::vector<std::string>& ids = profile.ParameterIds();
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        // Searches only the part of the list before the current position. For "a", "b", "a" the
        // third entry finds the first and is skipped, so the provider is asked for "a" once and an
        // unresolved id warns once per pass.
        if (std::find(ids.begin(), id, *id) != id) {
            continue;
        }
        // A registered provider wins over a value the caller passed for the same id.
        if (const auto* provider = _parameterProviders.Find(*id)) {
            parameters.Set(*id, (*provider)->GetValue(*id));
        } else if (const ParameterValue* value = additionalValues.Find(*id)) {
            parameters.Set(*id, *value);
        } else {
            ThrowParameterNotResolvedException(*id, profile.Id(), parameters);
        }
    }
}

// Despite the name this returns normally when exceptions are suppressed: it logs a warning and
// stores a placeholder text, so the parameter is still present in the event. Callers must not
// assume that control stops here.
void AnalyticsService::ThrowParameterNotResolvedException(const std::string& parameter,
                                                          const std::string& eventId,
                                                          ParameterMap& parameters) const {
    const std::string message = "Can't resolve parameter: " + parameter + " for event: " + eventId;
    if (!_settings.SuppressExceptions()) {
        throw AnalyticsServiceException(message);
    }
    Engine::Console::Warning(message + ".");
    parameters.Set(parameter, kNotResolvedValue);
}

bool AnalyticsService::CanSend(const IEvent& event, RuntimeEventProfile& profile,
                               std::optional<StepMark>& mark) {
    // Events of other types need only their profile's consent, and `mark` stays empty for them, so
    // HandOver records no step.
    if (event.EventType() != EventType::Funnel) {
        return profile.CanSend(event);
    }
    const ParameterValue* funnelValue = event.Parameters().Find(AnalyticServiceConstants::FunnelParameter);
    if (!funnelValue) {
        throw AnalyticsServiceException("Can't send funnel event with funnel id null.");
    }
    // The value must hold a string, because it is the key into the funnel map; a value of another
    // type throws rather than being converted.
    const auto* funnelId = funnelValue->TryGet<std::string>();
    if (!funnelId) {
        throw AnalyticsServiceException("Funnel event funnel id parameter is not string.");
    }
    auto* funnel = _funnelProfiles.Find(*funnelId);
    if (!funnel) {
        throw AnalyticsServiceException("Funnel with id: " + *funnelId + " not registered.");
    }
    // Both checks run, whatever the first one says.
    const bool eventPasses = profile.CanSend(event);
    const bool stepPasses = (*funnel)->CanSend(event);
    if (eventPasses && stepPasses) {
        // The step is only noted here, not recorded, since merging or formatting may still throw.
        // The raw pointer relies on the funnel map keeping the profile alive until HandOver.
        mark = StepMark{funnel->get(), (*funnel)->StepOf(event)};
    }
    return eventPasses && stepPasses;
}

void AnalyticsService::MergeAttachedEvents(Event& event, const RuntimeEventProfile& profile,
                                           const ParameterMap& additionalValues) {
    for (const std::string& id : profile.AttachedEventIds()) {
        const auto* attached = _eventProfiles.Find(id);
        if (!attached) {
            throw AnalyticsServiceException("Attached event with id: " + id + " not registered.");
        }
        // What merging a made attached event would give, without making it.
        ResolveParameters(**attached, additionalValues, event.MutableParameters());
    }
}

void AnalyticsService::HandOver(const std::shared_ptr<IEvent>& event, IParametersFormatter* formatter,
                                const std::optional<StepMark>& mark) {
    // A formatter given for this send replaces the service's own rather than adding to it.
    // Formatting comes before the step is recorded, so a formatter that throws leaves the step
    // free to be sent again.
    event->ReformatParameters(formatter ? *formatter : *_parametersFormatter);
    if (mark) {
        // Recorded before the provider call, so from here on the step counts as reported whatever
        // the provider then does with the event.
        mark->funnel->MarkSent(mark->stepId);
    }
    _analyticsProvider->SendEvent(event);
}

void AnalyticsService::ThrowIfInitialized(const char* message) const {
    // The flag turns true only at the end of Initialize, so registrations made earlier pass this
    // check.
    if (_isInitialized) {
        throw AnalyticsServiceException(message);
    }
}

}  // namespace KalvoraGames::AnalyticService
