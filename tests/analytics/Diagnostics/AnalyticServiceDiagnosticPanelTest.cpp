/*
 * Drives the diagnostics panel the way a user would: a real service opens it, taps land on its
 * buttons at their screen positions, and a recording provider shows which events came out. Open
 * sets up the service and lays the panel out, TapButton presses, and Sent lists the recorded ids.
 * The container has to be filled or changed before Open, which passes it to the service. Several
 * tests depend on the rest period that follows a tap, during which the buttons can't be used, and
 * run frames to get past it.
 */
#include "analytics/Diagnostics/AnalyticServiceDiagnosticPanel.h"

#include <gtest/gtest.h>

#include "analytics/Core/AnalyticsService.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "tests/analytics/Support/AnalyticsFixture.h"
#include "tests/support/UiTestWorld.h"

namespace AnalyticsTesting {
namespace {

class AnalyticServiceDiagnosticPanelTest : public ::testing::Test {
protected:
    // The fixture gets its engine from UiTestWorld and not from AnalyticsFixture, so it calls the
    // shared reset itself, before and after each test. The three profiles cover a repeated
    // parameter id (A), no parameters (B) and a funnel event (F).
    AnalyticServiceDiagnosticPanelTest() {
        AnalyticsFixture::ResetProcessState();
        container->events = {Profile("A", {"p", "dev", "p"}), Profile("B", {}),
                             Profile("F", {"funnel_id", "step_id", "index"}, {}, EventType::Funnel)};
        container->funnels = {Funnel("f", {"s1", "s2"}, {"1", "2"})};
    }
    ~AnalyticServiceDiagnosticPanelTest() override { AnalyticsFixture::ResetProcessState(); }

    // Registers a provider that serves "dev" but not "p", so event A shows both a served value and
    // the panel's own debug value. The result is null if no panel was created, which callers check
    // before relying on it.
    AnalyticServiceDiagnosticPanel* Open() {
        service = std::make_shared<AnalyticsService>(container, nullptr);
        service->RegisterParameterProvider(
            std::make_shared<FakeParametersProvider>(ParameterMap{{"dev", "served"}}));
        service->RegisterAnalyticsProvider(recorder);
        EXPECT_TRUE(service->Initialize(nullptr).IsCompletedSuccessfully());
        service->OpenDiagnosticsPanel();
        ui.engine.RunFrames(1);  // the rows are laid out after the frame's Update
        return Panel();
    }
    // Looks the panel up by its object name on every call, so a test can tell a destroyed or
    // replaced panel from the one it opened.
    static AnalyticServiceDiagnosticPanel* Panel() {
        auto* object = Engine::SceneObject::Find("AnalyticsDiagnosticsPanel(Clone)");
        return object ? object->GetComponent<AnalyticServiceDiagnosticPanel>() : nullptr;
    }
    // Taps the centre of the button's world rectangle instead of calling a handler, so a button
    // that can't be used ignores the tap as it would for a user. The rectangle is right only after
    // a frame has laid the rows out.
    void TapButton(const Engine::Button& button) {
        const auto rect = button.sceneObject().GetComponent<Engine::RectTransform>()->WorldRect();
        ui.Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> ids;
        for (const auto& event : recorder->events) {
            ids.push_back(event->Id());
        }
        return ids;
    }

    Testing::UiTestWorld ui;
    std::shared_ptr<FakeContainer> container = std::make_shared<FakeContainer>();
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingProvider> recorder = std::make_shared<RecordingProvider>("r", log);
    std::shared_ptr<AnalyticsService> service;
};

TEST_F(AnalyticServiceDiagnosticPanelTest, HasOneRowPerProfileInRegistrationOrder) {
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> labels;
    for (const auto& row : panel->EventViews()) {
        labels.push_back(row->eventId->text());
        EXPECT_TRUE(row->sceneObject().activeInHierarchy());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", "F"}));
}

TEST_F(AnalyticServiceDiagnosticPanelTest, ARowSendsItsEventWithDebugValuesAndEveryButtonRestsASecond) {
    auto* panel = Open();
    TapButton(*panel->EventViews()[0]->sendEventButton);
    ASSERT_EQ(Sent(), (std::vector<std::string>{"A"}));
    // The profile lists "p" twice, yet the event holds it once. "p" has no provider and gets the
    // debug text, while "dev" keeps the value its provider serves.
    EXPECT_EQ(recorder->events[0]->Parameters(),
              (ParameterMap{{"p", "diagnostic panel debug value"}, {"dev", "served"}}));
    // One tap rests the whole panel, including the send-all button and the other rows, so the tap
    // on row B below adds no event.
    EXPECT_FALSE(panel->sendAllButton->interactable());
    EXPECT_FALSE(panel->EventViews()[2]->sendEventButton->interactable());
    TapButton(*panel->EventViews()[1]->sendEventButton);
    EXPECT_EQ(Sent().size(), 1u);  // resting
    ui.engine.RunFrames(60);
    EXPECT_TRUE(panel->sendAllButton->interactable());
    EXPECT_TRUE(panel->EventViews()[1]->sendEventButton->interactable());
}

TEST_F(AnalyticServiceDiagnosticPanelTest, AFunnelRowSendsTheFirstStepOfTheFirstFunnelOnce) {
    auto* panel = Open();
    TapButton(*panel->EventViews()[2]->sendEventButton);
    // Waits out the rest, so the second tap reaches a usable button and it is the repeated funnel
    // step that is turned down, with a warning.
    ui.engine.RunFrames(70);
    TapButton(*panel->EventViews()[2]->sendEventButton);
    ASSERT_EQ(Sent(), (std::vector<std::string>{"F"}));
    // Step and index are taken from the same position: the first step "s1" goes with the first
    // index "1".
    EXPECT_EQ(recorder->events[0]->Parameters(),
              (ParameterMap{{"funnel_id", "f"}, {"step_id", "s1"}, {"index", "1"}}));
    EXPECT_TRUE(ui.engine.Console().Contains(Engine::LogType::Warning, "not sent."));
}

TEST_F(AnalyticServiceDiagnosticPanelTest, AFunnelRowWithoutAFunnelSendsNothingButRests) {
    container->funnels.clear();
    auto* panel = Open();
    TapButton(*panel->EventViews()[2]->sendEventButton);
    EXPECT_TRUE(Sent().empty());
    // The rest starts even when the tap sent nothing.
    EXPECT_FALSE(panel->sendAllButton->interactable());
}

TEST_F(AnalyticServiceDiagnosticPanelTest, SendAllSendsEveryRowInOrder) {
    auto* panel = Open();
    TapButton(*panel->sendAllButton);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"A", "B", "F"}));
}

TEST_F(AnalyticServiceDiagnosticPanelTest, ClosingDuringACooldownDestroysThePanelAndOpeningMakesANewOne) {
    auto* panel = Open();
    service->OpenDiagnosticsPanel();
    ui.engine.RunFrames(1);
    // Opening while the panel is already open keeps the same object; a second panel would give a
    // different pointer or an extra clone.
    EXPECT_EQ(Panel(), panel);
    TapButton(*panel->sendAllButton);
    service->CloseDiagnosticsPanel();
    // Runs past the time the rest would have ended, so a cooldown still pending when the panel was
    // closed gets its chance to touch the destroyed panel.
    ui.engine.RunFrames(70);
    EXPECT_EQ(Panel(), nullptr);
    service->OpenDiagnosticsPanel();
    ui.engine.RunFrames(1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->EventViews().size(), 3u);
    // The new panel starts with usable buttons: the rest belonged to the closed panel and isn't
    // carried over.
    EXPECT_TRUE(Panel()->sendAllButton->interactable());
}

}  // namespace
}  // namespace AnalyticsTesting
