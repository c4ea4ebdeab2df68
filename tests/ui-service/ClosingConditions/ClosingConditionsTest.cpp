/*
 * Checks which closing conditions each widget kind prepares and that an opened widget closes for
 * the first one to fire. Open subscribes a handler that logs the condition's kind in fired and
 * closes the widget at once, so a test sends clicks through input or runs frames and then compares
 * the log. ConditionTypes takes the other route and inspects the prepared list without opening
 * anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Loop/Time.h"
#include "tests/support/UIWidgetFixture.h"
#include "ui-service/Runtime/ClosingConditions/ClickClosingCondition.h"
#include "ui-service/Runtime/ClosingConditions/MisClickClosingCondition.h"
#include "ui-service/Runtime/ClosingConditions/TimerClosingCondition.h"

namespace KalvoraGames::UISystem {
namespace {

using Flags = ITooltip::ClosingOptions;

// Exposes the conditions a kind prepares.
template <class TWidget>
class Probe final : public TWidget {
public:
    using TWidget::PrepareClosingConditions;
};

// Opens a widget by hand and, like the service, closes it for its first fired condition.
struct ClosingConditionsTest : Testing::UIWidgetFixture {
    // Kinds in firing order, gathered from the widgets a test opens through Open. It is not
    // cleared between openings, so a second tooltip appends to the first one's entry.
    std::vector<std::string> fired;

    template <class TWidget>
    std::shared_ptr<IUIWidget> Open(std::shared_ptr<UIBehaviourOptions> options) {
        std::shared_ptr<IUIWidget> widget = Make<TWidget>(Testing::MakeLayout("widget"), std::move(options));
        widget->Initialize();
        // Subscribing before Open means no condition can fire unobserved. The raw pointer avoids a
        // cycle: a shared_ptr stored in the widget's own event would keep the widget alive.
        widget->OnClosingConditionFired().Add([this, raw = widget.get()](ClosingCondition& condition) {
            // Kinds are told apart by dynamic type, and whatever is neither a timer nor a
            // mis-click is logged as "click".
            fired.push_back(dynamic_cast<TimerClosingCondition*>(&condition) != nullptr      ? "timer"
                            : dynamic_cast<MisClickClosingCondition*>(&condition) != nullptr ? "misclick"
                                                                                             : "click");
            EXPECT_EQ(condition.Reference(), raw->Reference());
            raw->Close(false).GetResult();
        });
        widget->Open(true).GetResult();
        return widget;
    }

    // The given flags replace the defaults and do not add to them: Flags::None leaves a tooltip
    // with no conditions, while null options give it two.
    static std::shared_ptr<TooltipBehaviourOptions> Tooltip(Flags flags, float time = 2.0f) {
        auto options = std::make_shared<TooltipBehaviourOptions>();
        options->ClosingOptions = flags;
        options->Time = time;
        return options;
    }
    // Converts seconds to whole frames at 60 per second. Adding a half before the cast rounds to
    // the nearest frame, so 0.45 gives 27 and 0.1 gives 6 even if the product falls slightly
    // short.
    void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

template <class TWidget>
std::vector<const std::type_info*> ConditionTypes(std::shared_ptr<UIBehaviourOptions> options,
                                                  Testing::UIWidgetFixture& fixture) {
    // Probe makes PrepareClosingConditions callable from here. The widget is neither initialized
    // nor opened, so the list is examined before any condition runs.
    auto widget = fixture.Make<Probe<TWidget>>(Testing::MakeLayout("probe"), std::move(options));
    std::vector<const std::type_info*> types;
    for (const auto& condition : widget->PrepareClosingConditions()) {
        // Dereferencing yields the dynamic type. A type_info object lives until the program ends,
        // so the stored pointer stays valid after its condition is gone.
        types.push_back(&typeid(*condition));
    }
    return types;
}

TEST_F(ClosingConditionsTest, EachKindPreparesItsConditionsInOrder) {
    auto misClickDialogue = std::make_shared<DialogueBehaviourOptions>();
    misClickDialogue->CloseIfMisClick = true;
    using Types = std::vector<const std::type_info*>;
    EXPECT_EQ(ConditionTypes<Testing::RecordingScreen>(nullptr, *this), Types{});
    EXPECT_EQ(ConditionTypes<Testing::RecordingEmbeddedWidget>(nullptr, *this), Types{});
    EXPECT_EQ(ConditionTypes<Testing::RecordingDialogue>(nullptr, *this), Types{});
    EXPECT_EQ(ConditionTypes<Testing::RecordingDialogue>(misClickDialogue, *this),
              Types{&typeid(MisClickClosingCondition)});
    EXPECT_EQ(ConditionTypes<Testing::RecordingTooltip>(nullptr, *this),
              (Types{&typeid(ClickClosingCondition), &typeid(MisClickClosingCondition)}));
    // The flags are written as mis-click, click, timer, but the result is timer, click, mis-click:
    // the order comes from the preparation and not from the options.
    EXPECT_EQ(ConditionTypes<Testing::RecordingTooltip>(Tooltip(Flags::MisClick | Flags::TooltipClick | Flags::Timer),
                                                        *this),
              (Types{&typeid(TimerClosingCondition), &typeid(ClickClosingCondition),
                     &typeid(MisClickClosingCondition)}));
    EXPECT_EQ(ConditionTypes<Testing::RecordingTooltip>(Tooltip(Flags::None), *this), Types{});
}

TEST_F(ClosingConditionsTest, ADefaultTooltipClosesOnItsOwnClick) {
    auto tooltip = Open<Testing::RecordingTooltip>(nullptr);
    input.Click(tooltip->Reference());
    EXPECT_EQ(fired, (std::vector<std::string>{"click"}));
    RunSeconds(3);
    EXPECT_EQ(fired.size(), 1u) << "no timer by default";
}

TEST_F(ClosingConditionsTest, ADefaultTooltipClosesOnAClickElsewhere) {
    auto tooltip = Open<Testing::RecordingTooltip>(nullptr);
    std::shared_ptr<IUIWidget> other = Make<Testing::RecordingScreen>(Testing::MakeLayout("other"));
    // The other widget is neither initialized nor opened; its reference differing from the
    // tooltip's is enough for a mis-click.
    input.Click(other->Reference());
    EXPECT_EQ(fired, (std::vector<std::string>{"misclick"}));

    // The handler has already closed the first tooltip, so the root click below adds one entry and
    // not two.
    auto second = Open<Testing::RecordingTooltip>(nullptr);
    input.RootClick();
    EXPECT_EQ(fired, (std::vector<std::string>{"misclick", "misclick"}));
}

TEST_F(ClosingConditionsTest, TheFirstConditionToFireWinsAndTheOthersStop) {
    auto tooltip = Open<Testing::RecordingTooltip>(Tooltip(Flags::MisClick | Flags::TooltipClick | Flags::Timer, 0.5f));
    // This click closes the tooltip inside the call. The root click and the 60 frames that follow,
    // twice the timer's delay, therefore find nothing left to fire.
    input.Click(tooltip->Reference());
    input.RootClick();
    RunSeconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"click"}));
    EXPECT_EQ(input.ListenerCount(), 0u) << "stopped conditions leave no click listener behind";
}

TEST_F(ClosingConditionsTest, ATimerClosesAfterItsScaledTime) {
    auto tooltip = Open<Testing::RecordingTooltip>(Tooltip(Flags::Timer, 0.5f));
    // 27 frames make 0.45 seconds, short of the 0.5 delay. The next six bring the total to 0.55,
    // so the result does not hang on one exact frame.
    RunSeconds(0.45);
    EXPECT_TRUE(fired.empty());
    RunSeconds(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"timer"}));
}

TEST_F(ClosingConditionsTest, ATimerDoesNotRunWhileTimeIsStopped) {
    // The scale is global state. It is put back before the assertion, because a value left at zero
    // could stall timers in later tests.
    Engine::Time::SetTimeScale(0.0f);
    auto tooltip = Open<Testing::RecordingTooltip>(Tooltip(Flags::Timer, 0.5f));
    RunSeconds(2);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ClosingConditionsTest, AConditionStoppedAtCloseNeverFires) {
    auto tooltip = Open<Testing::RecordingTooltip>(Tooltip(Flags::MisClick | Flags::TooltipClick | Flags::Timer, 0.2f));
    // Closing by hand bypasses the handler, so an empty log shows that Close itself stops the
    // conditions, not merely that one firing silences the rest.
    tooltip->Close(false).GetResult();
    input.Click(tooltip->Reference());
    input.RootClick();
    RunSeconds(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(input.ListenerCount(), 0u);
}

TEST_F(ClosingConditionsTest, ADialogueClosesOnAMisClickOnlyWhenAskedTo) {
    // This dialogue stays open for the whole test. It has no conditions, so the later clicks add
    // nothing to the log on its behalf.
    auto plain = Open<Testing::RecordingDialogue>(nullptr);
    input.RootClick();
    EXPECT_TRUE(fired.empty());
    auto options = std::make_shared<DialogueBehaviourOptions>();
    options->CloseIfMisClick = true;
    options->Animated = false;
    auto dialogue = Open<Testing::RecordingDialogue>(options);
    input.Click(dialogue->Reference());
    EXPECT_TRUE(fired.empty()) << "a click on the dialogue itself is no mis-click";
    input.RootClick();
    EXPECT_EQ(fired, (std::vector<std::string>{"misclick"}));
}

TEST_F(ClosingConditionsTest, ConditionsCarryTheirWidgetAndItsAnimatedFlag) {
    std::shared_ptr<IUIWidget> widget = Make<Testing::RecordingScreen>(Testing::MakeLayout("w"));
    auto reference = widget->Reference();
    auto condition = std::make_shared<MisClickClosingCondition>(&input, reference, false);
    EXPECT_EQ(condition->Reference(), reference);
    EXPECT_FALSE(condition->Animated());
    int count = 0;
    // This handler closes nothing, so the second root click meets a condition that nobody has
    // stopped. A count of one shows that the condition itself limits its firing.
    condition->OnConditionFired().Add([&count](ClosingCondition&) { ++count; });
    condition->Initialize();
    input.RootClick();
    input.RootClick();
    EXPECT_EQ(count, 1) << "a condition fires once";
}

}  // namespace
}  // namespace KalvoraGames::UISystem
