#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsProviders/IAnalyticsProvider.h"
#include "analytics/Configuration/EventProfile.h"
#include "analytics/Configuration/FunnelProfile.h"
#include "analytics/Configuration/IEventsContainer.h"
#include "analytics/Core/AnalyticServiceConstants.h"
#include "analytics/Core/IAnalyticsParametersProvider.h"
#include "analytics/ParametersProviders/DeviceInfoProvider.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Events/Event.h"
#include "engine/Platform/AttributionSdk.h"
#include "engine/Platform/DiskSpace.h"
#include "engine/Platform/ProcessMemory.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Platform/SystemInfo.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::AnalyticService {

// Readable values in test failures.
inline void PrintTo(const ParameterValue& value, std::ostream* out) {
    *out << "ParameterValue(" << value.Get().index() << ": " << value.ToString() << ")";
}

}  // namespace KalvoraGames::AnalyticService

namespace AnalyticsTesting {

using namespace KalvoraGames::AnalyticService;

// A fresh engine (temporary data folder, so fresh preferences) with the package's
// process-wide state and the platform stand-ins reset.
class AnalyticsFixture : public ::testing::Test {
protected:
    // Resetting on both sides keeps a test from inheriting values and from leaving its own to
    // tests that don't use this fixture. The engine member exists during both calls: it is built
    // before the constructor body and destroyed after the destructor body.
    AnalyticsFixture() { ResetProcessState(); }
    ~AnalyticsFixture() override { ResetProcessState(); }

public:
    // Public and static so that fixtures with another base, such as the one for the diagnostics
    // panel, can call it. Passing nullopt takes away a test's override, and state added to the
    // package that outlives a test needs its reset here too.
    static void ResetProcessState() {
        AnalyticServiceConstants::ResetToDefaults();
        DeviceInfoProvider::ResetCache();
        Engine::AttributionSdk::Reset();
        Engine::SystemInfo::SetForTesting(std::nullopt);
        Engine::DiskSpace::SetAvailableBytesForTesting(std::nullopt);
        Engine::ProcessMemory::SetUsedBytesForTesting(std::nullopt);
        Engine::QualitySettings::Apply(Engine::ProjectSettings{});
    }

protected:

    Testing::TestEngine engine;
};

// Records what it receives into a log shared by several providers ("<name>:<event id>").
class RecordingProvider final : public IAnalyticsProvider {
public:
    RecordingProvider(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name(std::move(name)), log(std::move(log)) {}

    // The co_return makes this a coroutine, so the exception goes to the returned task's promise.
    // The log entry and the count come first, so a failed attempt is recorded as well.
    Engine::Task<> Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) override {
        log->push_back(name + ":init");
        ++initializeCount;
        if (failInitialize) {
            throw std::runtime_error(name + " cannot start");
        }
        co_return;
    }
    // A failing send throws before anything is recorded, so neither the log nor the event list
    // shows it. On success the event is stored before the handlers run, so a handler already finds
    // it in the list.
    void SendEvent(const std::shared_ptr<IEvent>& event) override {
        if (failSend) {
            throw std::runtime_error(name + " is down");
        }
        log->push_back(name + ":" + event->Id());
        events.push_back(event);
        _onEventSent.Invoke(*this, event);
    }
    Engine::EventHandle<IAnalyticsProvider&, const std::shared_ptr<IEvent>&>& OnEventSent() override {
        return _onEventSent;
    }

    std::string name;
    // Providers given the same log write into one list, which shows the order of calls between
    // them, for example "r:init" before "r:A".
    std::shared_ptr<std::vector<std::string>> log;
    // Holds shared ownership, so a test can examine an event's parameters long after the send.
    // Tests that run several cases on one recorder clear this list between them.
    std::vector<std::shared_ptr<IEvent>> events;
    int initializeCount = 0;
    // The two switches are read at each call, so a test can turn a failure on or off between
    // calls.
    bool failInitialize = false;
    bool failSend = false;

private:
    Engine::Event<IAnalyticsProvider&, const std::shared_ptr<IEvent>&> _onEventSent;
};

// Serves fixed values; counts initialisations.
class FakeParametersProvider final : public IAnalyticsParametersProvider {
public:
    explicit FakeParametersProvider(ParameterMap values) : values(std::move(values)) {}

    // Takes the ids from the map's keys, so they come in insertion order and always match what
    // GetValue can serve.
    std::vector<std::string> ParametersId() const override {
        std::vector<std::string> ids;
        for (const auto& [id, value] : values) {
            ids.push_back(id);
        }
        return ids;
    }
    ParameterValue GetValue(const std::string& key) override {
        // Counted before the lookup, so a request for an id the map lacks counts too.
        ++getCount;
        return values.At(key);
    }
    void Initialize() override { ++initializeCount; }

    ParameterMap values;
    int initializeCount = 0;
    int getCount = 0;
};

// A container over profiles built in the test.
class FakeContainer final : public IEventsContainer {
public:
    // Returns a copy of the list, so a change a test makes to the public field shows only in later
    // calls. The profiles themselves are shared, not copied.
    std::vector<std::shared_ptr<IEventProfile>> EventProfiles() const override { return events; }
    std::vector<std::shared_ptr<IFunnelProfile>> FunnelProfiles() const override { return funnels; }
    std::optional<AnalyticServiceSettings> Settings() const override { return settings; }

    std::vector<std::shared_ptr<IEventProfile>> events;
    std::vector<std::shared_ptr<IFunnelProfile>> funnels;
    // Empty unless a test sets it, which stands for a container without settings.
    std::optional<AnalyticServiceSettings> settings;
};

// The message of the exception of type E that `action` throws; "" when it throws nothing.
template <typename E, typename F>
std::string MessageOf(F&& action) {
    try {
        // Only E and types derived from it are caught. Any other exception leaves the function and
        // fails the test, so a wrong type isn't mistaken for a wrong message.
        action();
    } catch (const E& error) {
        return error.what();
    }
    return "";
}

// Builds a profile that names its parameters by id alone, with the typed parameter list and the
// categories left empty. Each profile gets an attribution token made from its id, so "A" has
// "A_token" and tokens differ whenever ids do.
inline std::shared_ptr<EventProfile> Profile(const std::string& id, std::vector<std::string> parameters,
                                             std::vector<std::string> attached = {},
                                             EventType type = EventType::Generic) {
    return std::make_shared<EventProfile>(
        id, type, std::vector<Parameter>{}, std::vector<std::shared_ptr<const ParametersCategory>>{},
        std::move(parameters), AttributeMap{{"attribution_token", id + "_token"}}, attached);
}

// Steps and indexes belong together by position, so both lists should be equally long: {"s1",
// "s2"} with {"1", "2"} gives step "s1" the index "1".
inline std::shared_ptr<FunnelProfile> Funnel(const std::string& id, std::vector<std::string> steps,
                                             std::vector<std::string> indexes) {
    return std::make_shared<FunnelProfile>(id, std::move(steps), std::move(indexes));
}

}  // namespace AnalyticsTesting
