/*
 * Runs the UI service with recording widgets, layouts and view models through opening, showing,
 * hiding and closing, and through its failures. A test typically registers a layout maker for a
 * key, opens a widget by that key, then compares the drained call log and the widget's state.
 * Flows with no frame delay and no running animation finish inside the call, so their results are
 * read at once. Delayed layouts, and the freeing of closed widgets, need the engine to be stepped.
 */
#include "ui-service/Runtime/Implementation/UIService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/NotImplementedException.h"
#include "engine/UI/PointerEventData.h"
#include "tests/support/TestUIAnimation.h"
#include "tests/support/UIServiceFixture.h"
#include "ui-service/Runtime/Exceptions/EmbeddedWidgetCreationException.h"
#include "ui-service/Runtime/Exceptions/InvalidLayoutArguments.h"
#include "ui-service/Runtime/Exceptions/InvalidOpening.h"
#include "ui-service/Runtime/Exceptions/UITransitionException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetDeInitializationException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetOpeningException.h"
#include "ui-service/Runtime/Exceptions/WidgetCreationException.h"

namespace KalvoraGames::UISystem {
namespace {

using Testing::RecordingDialogue;
using Testing::RecordingEmbeddedWidget;
using Testing::RecordingScreen;
using Testing::RecordingTooltip;
using Testing::RecordingViewModel;
using Testing::UICalls;
using State = IUIWidget::UIWidgetState;
using Calls = std::vector<std::string>;

// A screen that reaches the protected family of the widget base.
class HostScreen final : public Testing::RecordingWidget<UIScreen<Testing::RecordingLayout, RecordingViewModel>> {
public:
    // Runs at the end of the assembly hook, so a test can create children while the widget is
    // being assembled. It must be set before the layout arrives; when empty, nothing extra
    // happens.
    std::function<void(HostScreen&)> assemble;
    // Runs after the base has logged its own call, so a hook that throws still leaves
    // "DeInitializeInternal" in the log.
    std::function<void(HostScreen&)> deInitialize;

    // This wrapper and the four below pass their arguments on unchanged, so the choice between the
    // key, layout, view model and type overloads is made by the protected member they reach.
    template <class TWidget, class... Args>
    auto Create(Args&&... args) {
        return this->template CreateEmbeddedWidget<TWidget>(std::forward<Args>(args)...);
    }
    template <class TWidget, class... Args>
    auto OpenEmbedded(Args&&... args) {
        return this->template OpenEmbeddedWidget<TWidget>(std::forward<Args>(args)...);
    }
    template <class TWidget, class... Args>
    auto OpenEmbeddedAsync(Args&&... args) {
        return this->template OpenEmbeddedWidgetAsync<TWidget>(std::forward<Args>(args)...);
    }
    template <class TWidget, class... Args>
    auto OpenChild(Args&&... args) {
        return this->template Open<TWidget>(std::forward<Args>(args)...);
    }
    template <class TWidget, class... Args>
    auto OpenChildAsync(Args&&... args) {
        return this->template OpenAsync<TWidget>(std::forward<Args>(args)...);
    }

protected:
    void OnAssembleChildWidgets() override {
        RecordingWidget::OnAssembleChildWidgets();
        if (assemble) {
            assemble(*this);
        }
    }
    void DeInitializeInternal() override {
        RecordingWidget::DeInitializeInternal();
        if (deInitialize) {
            deInitialize(*this);
        }
    }
};

struct UIServiceTest : Testing::UIServiceFixture {
    // Reads the result straight after the call, so it suits keys whose layout comes without a
    // frame delay. Tests with delayed layouts call Open and step the engine instead.
    std::shared_ptr<UIReference> OpenRoot(const std::string& key) {
        auto task = service->OpenAsync<HostScreen>(key);
        return task.GetResult();
    }
    // Gives null when the referenced widget is not a HostScreen, so pass it references that came
    // from opening one.
    std::shared_ptr<HostScreen> Host(const std::shared_ptr<UIReference>& reference) {
        return std::dynamic_pointer_cast<HostScreen>(reference->Widget());
    }
    // A different transparency per dialogue lets a test tell whose options the fader currently
    // follows.
    std::shared_ptr<DialogueBehaviourOptions> Fading(float transparency = 1.0f) {
        auto options = std::make_shared<DialogueBehaviourOptions>();
        options->FadeBackground = true;
        options->BackgroundTransparency = transparency;
        return options;
    }
};

TEST_F(UIServiceTest, OpeningATreeRunsItsStepsInOrder) {
    auto& screen = Testing::MakeLayout("screen");
    // The child layout sits inside the screen's own tree and is registered with it, so opening the
    // screen also makes a widget for it without loading a second layout.
    auto& child = Testing::MakeLayout<Testing::RecordingChildLayout>("child", &screen.transform());
    screen.AddChild(child);
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    StateLog rootStates, childStates;
    // Drops whatever the setup logged, so the comparison below starts with the open call.
    Take();

    // The handler goes in with the open call because the whole flow finishes inside it; one added
    // to the returned reference would miss all four changes.
    auto reference = service->OpenAsync<HostScreen>("screen", nullptr, nullptr, rootStates.Handler()).GetResult();
    auto* childWidget = reference->Widget()->Children().at(0).get();

    // The facades' widgets are assembled before the widget's own hook runs.
    EXPECT_EQ(Take(), (Calls{"get screen", "child OnAssembleChildWidgets", "screen OnAssembleChildWidgets",
                             "screen mounted", "child InitializeInternal", "child HandleInitialized",
                             "screen InitializeInternal", "screen HandleInitialized"}));
    // The sequence contains a Showing>Showing notification, so a handler must not take a call as
    // proof that the state differs from before.
    EXPECT_EQ(rootStates.entries, (Calls{"Creating>Created", "Created>Showing", "Showing>Showing", "Showing>Shown"}));
    EXPECT_EQ(childWidget->State(), State::Shown);
    EXPECT_EQ(&screen.transform().parent()->sceneObject(), &holder.LayerScreen()->sceneObject());
    EXPECT_EQ(&child.transform().parent()->sceneObject(), &screen.sceneObject()) << "a facade stays in place";
    EXPECT_EQ(service->TrackedViewModelCount(), 2u);
}

TEST_F(UIServiceTest, ClosingATreeReleasesLayoutsBeforeDisposingViewModels) {
    auto& screen = Testing::MakeLayout("screen");
    auto& child = Testing::MakeLayout<Testing::RecordingChildLayout>("child", &screen.transform());
    screen.AddChild(child);
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    StateLog states;
    auto reference = service->OpenAsync<HostScreen>("screen", nullptr, nullptr, states.Handler()).GetResult();
    Take();

    service->CloseAsync(reference, true).GetResult();

    // The parent goes first and its layout is released before the child's hooks run. There is no
    // release entry for the child, whose layout is part of the screen's. Both view models outlive
    // both widgets' de-initialisation hooks.
    EXPECT_EQ(Take(), (Calls{"screen DeInitializeInternal", "screen HandleDeInitialized", "release screen",
                             "child DeInitializeInternal", "child HandleDeInitialized", "vm1 disposed",
                             "vm2 disposed"}));
    EXPECT_EQ(states.entries.back(), "Closing>Closed");
    EXPECT_EQ(service->WidgetCount(), 0u);
    EXPECT_EQ(service->RootWidgetCount(), 0u);
    EXPECT_EQ(service->TrackedViewModelCount(), 0u);
    EXPECT_EQ(reference->WidgetState(), State::Closed) << "kept until a later frame";
    engine.Step();
    // The step frees the closed widget, and a reference without a widget reads None.
    EXPECT_EQ(reference->WidgetState(), State::None);
}

// One row of the transition table. The widget arrives freshly opened, prepare brings it to the
// start state, and flow is the operation under test. The end state is checked for refused flows
// too, since a refusal must leave the state alone.
struct TransitionCase {
    const char* name;
    std::function<void(IUIService&, const std::shared_ptr<UIReference>&)> prepare;
    std::function<::Engine::Task<>(IUIService&, const std::shared_ptr<UIReference>&)> flow;
    State end;
    const char* refusal;  // null when accepted
};

TEST_F(UIServiceTest, FlowsAcceptAndRefuseTheirStartStates) {
    using Ref = const std::shared_ptr<UIReference>&;
    // Nothing to prepare: OpenRoot already leaves the widget in Shown.
    auto none = [](IUIService&, Ref) {};
    auto hide = [](IUIService& s, Ref r) { s.HideAsync(r, false).GetResult(); };
    const TransitionCase cases[] = {
        {"show shown", none, [](IUIService& s, Ref r) { return s.ShowAsync(r, true); }, State::Shown, nullptr},
        {"hide shown", none, [](IUIService& s, Ref r) { return s.HideAsync(r, true); }, State::Hidden, nullptr},
        {"close shown", none, [](IUIService& s, Ref r) { return s.CloseAsync(r, true); }, State::Closed, nullptr},
        {"show hidden", hide, [](IUIService& s, Ref r) { return s.ShowAsync(r, true); }, State::Shown, nullptr},
        {"hide hidden", hide, [](IUIService& s, Ref r) { return s.HideAsync(r, true); }, State::Hidden, nullptr},
        {"close hidden", hide, [](IUIService& s, Ref r) { return s.CloseAsync(r, true); }, State::Closed, nullptr},
        {"show closed", [](IUIService& s, Ref r) { s.CloseAsync(r, false).GetResult(); },
         [](IUIService& s, Ref r) { return s.ShowAsync(r, true); }, State::Closed,
         "Incorrect transition from Closed to Showing (forbidden)"},
        {"hide closed", [](IUIService& s, Ref r) { s.CloseAsync(r, false).GetResult(); },
         [](IUIService& s, Ref r) { return s.HideAsync(r, true); }, State::Closed,
         "Incorrect transition from Closed to Hiding (forbidden)"},
    };
    for (const auto& c : cases) {
        auto reference = OpenRoot(std::string("screen ") + c.name);
        c.prepare(*service, reference);
        // This call stands outside the try block, so a refusal has to travel in the returned task.
        // For "show closed", prepare closes the widget, ShowAsync returns a failed task, GetResult
        // throws the text in the row, and the state is still Closed.
        auto flow = c.flow(*service, reference);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(flow.IsCompletedSuccessfully()) << c.name;
        } else {
            try {
                flow.GetResult();
                ADD_FAILURE() << c.name;
            } catch (const UITransitionException& e) {
                EXPECT_STREQ(e.what(), c.refusal) << c.name;
            }
        }
        EXPECT_EQ(reference->WidgetState(), c.end) << c.name;
    }
}

TEST_F(UIServiceTest, CloseAllAsyncStopsAtARootThatCannotClose) {
    auto first = OpenRoot("first");
    auto stuck = OpenRoot("stuck");
    auto last = OpenRoot("last");
    // Forces the middle root back to Created, a state from which Closing is forbidden, so that it
    // blocks the run.
    stuck->Widget()->SetCurrentState(State::Created);

    // Roots are closed in opening order, one after another: first closes, stuck refuses, and last
    // is never reached and stays Shown.
    auto all = service->CloseAllAsync();
    EXPECT_EQ(first->WidgetState(), State::Closed);
    try {
        all.GetResult();
        ADD_FAILURE() << "no exception";
    } catch (const UITransitionException& e) {
        EXPECT_STREQ(e.what(), "Incorrect transition from Created to Closing (forbidden)");
    }
    EXPECT_EQ(last->WidgetState(), State::Shown);
    // The stuck root is still registered, so a second run fails on it again.
    EXPECT_TRUE(service->CloseAllAsync().IsFaulted());
    service->CloseAll();
    EXPECT_EQ(last->WidgetState(), State::Closed) << "CloseAll starts one close per root";
}

TEST_F(UIServiceTest, TheFaderSitsBelowTheNewestFadingDialogue) {
    auto& layer = holder.LayerDialogue()->transform();
    auto a = service->OpenAsync<RecordingDialogue>("a", nullptr, Fading()).GetResult();
    auto b = service->OpenAsync<RecordingDialogue>("b", nullptr, Fading(0.5f)).GetResult();
    auto c = service->OpenAsync<RecordingDialogue>("c", nullptr, Fading()).GetResult();
    // Directly below means the sibling index just before the dialogue's: with the fader at 2, the
    // dialogue must be at 3.
    auto below = [&](const std::shared_ptr<UIReference>& dialogue) {
        return FaderIndex() + 1 == dialogue->Widget()->SiblingIndex();
    };
    EXPECT_TRUE(below(c));
    EXPECT_EQ(holder.BackgroundFader()->Transparency(), 1.0f);
    EXPECT_TRUE(holder.BackgroundFader()->BlockRayCaster());

    // With c gone, b is the newest fading dialogue left, so the fader moves under it and takes
    // over its 0.5.
    service->CloseAsync(c, false).GetResult();
    EXPECT_TRUE(below(b)) << "three stacked: closing the top one dims the middle one";
    EXPECT_EQ(holder.BackgroundFader()->Transparency(), 0.5f);

    // Hiding gives up the fader just as closing does, so it drops to a; showing b again brings it
    // back up.
    service->HideAsync(b, false).GetResult();
    EXPECT_TRUE(below(a));
    service->ShowAsync(b, false).GetResult();
    EXPECT_TRUE(below(b));

    service->CloseAsync(b, false).GetResult();
    EXPECT_TRUE(below(a));
    // With no fading dialogue left, the fader goes to index 0, turns fully transparent and lets
    // clicks through, but remains a child of the dialogue layer.
    service->CloseAsync(a, false).GetResult();
    EXPECT_EQ(FaderIndex(), 0);
    EXPECT_EQ(holder.BackgroundFader()->Transparency(), 0.0f);
    EXPECT_FALSE(holder.BackgroundFader()->BlockRayCaster());
    EXPECT_EQ(&holder.BackgroundFader()->transform().parent()->sceneObject(), &layer.sceneObject());
}

TEST_F(UIServiceTest, ClicksReachTheInputEvents) {
    auto& screen = Testing::MakeLayout("screen");
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    auto reference = OpenRoot("screen");
    std::vector<std::shared_ptr<UIReference>> clicked;
    int rootClicks = 0;
    service->OnClickDetected().Add(
        [&clicked](const std::shared_ptr<UIReference>& r, Engine::PointerEventData&) { clicked.push_back(r); });
    service->OnRootClickDetected().Add([&rootClicks](Engine::PointerEventData&) { ++rootClicks; });
    Engine::PointerEventData data;

    // A click on a layout reports that widget's reference. The two clicks after it land on panels
    // that belong to no widget, so they raise the root event instead, which gives one reference
    // and a root count of 2.
    screen.OnPointerClick(data);
    holder.ClickPanel()->OnPointerClick(data);
    holder.BackgroundFader()->ClickPanel()->OnPointerClick(data);

    EXPECT_EQ(clicked, (std::vector<std::shared_ptr<UIReference>>{reference}));
    EXPECT_EQ(rootClicks, 2);
}

TEST_F(UIServiceTest, ATooltipClosesOnAClickOnAnotherWidget) {
    auto& screen = Testing::MakeLayout("screen");
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    OpenRoot("screen");
    auto tooltip = service->OpenAsync<RecordingTooltip>("tooltip").GetResult();
    Engine::PointerEventData data;
    // The click lands on the screen, not on the tooltip, and the tooltip is already closed when
    // the click call returns.
    screen.OnPointerClick(data);
    EXPECT_EQ(tooltip->WidgetState(), State::Closed);
}

TEST_F(UIServiceTest, AKeyedChildArrivingAfterItsParentOpenedIsOpened) {
    // The screen's layout takes one frame and the child's three, so the child is still loading
    // when its parent is shown.
    layouts->framesFor["screen"] = 1;
    layouts->framesFor["child"] = 3;
    std::shared_ptr<RecordingEmbeddedWidget> child;
    auto reference = service->Open<HostScreen>("screen");
    auto host = Host(reference);
    // Set after Open but before the first step: assembly waits for the layout, so the hook is in
    // place when it runs.
    host->assemble = [&child](HostScreen& self) { child = self.Create<RecordingEmbeddedWidget>("child"); };
    engine.Step();
    EXPECT_EQ(reference->WidgetState(), State::Shown) << "the late child does not hold up its parent";
    // Four frames cover the three the child's layout needs. The child is then opened by itself,
    // because its parent is already Shown.
    engine.RunFrames(4);
    std::shared_ptr<IUIWidget> asWidget = child;
    EXPECT_EQ(asWidget->State(), State::Shown);
    EXPECT_EQ(reference->Widget()->Children().size(), 1u);
}

TEST_F(UIServiceTest, AKeyedChildWhoseParentClosedDropsItsLayout) {
    layouts->framesFor["screen"] = 1;
    layouts->framesFor["child"] = 3;
    auto reference = service->Open<HostScreen>("screen");
    Host(reference)->assemble = [](HostScreen& self) { self.Create<RecordingEmbeddedWidget>("child"); };
    engine.Step();
    // Closes the parent after the child's load has started and before its layout arrives.
    service->CloseAsync(reference, false).GetResult();
    Take();
    engine.RunFrames(4);
    // The late layout is still delivered, so it must be given back. No child hook appears in the
    // log, as the widget was never initialised.
    EXPECT_EQ(Take(), (Calls{"child active", "release child"}));
    EXPECT_EQ(service->WidgetCount(), 0u);
    EXPECT_EQ(service->TrackedViewModelCount(), 0u);
    // Create returns the widget and not a task, so no caller can receive the failure and it goes
    // to the console.
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Exception), 1u) << "the started assembly reports its failure";
}

TEST_F(UIServiceTest, AFailedAssemblyIsUndoneAndFailsTheOpen) {
    // Not used again by name; it is one of the two open screens in the widget count further down.
    auto reference = service->Open<RecordingScreen>("screen");
    layouts->failing["broken"] = true;
    auto open = service->OpenAsync<HostScreen>("parent");
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    auto parent = open.GetResult();
    // The load of this key fails, the error comes out of the returned task, and the half-made
    // child is taken off its parent's list.
    auto child = Host(parent)->OpenEmbeddedAsync<RecordingEmbeddedWidget>(nullptr, "broken");
    EXPECT_TRUE(child.IsFaulted());
    EXPECT_THROW(child.GetResult(), std::runtime_error);
    EXPECT_EQ(parent->Widget()->Children().size(), 0u);

    // Here the load succeeds but the layout has a type the screen does not accept. The layout is
    // already in hand at that point, so undoing the open includes releasing it.
    auto& badModel = Testing::MakeLayout<Testing::OtherLayout>("other");
    layouts->makers["other"] = [&badModel](const std::string&) { return &badModel; };
    auto failing = service->OpenAsync<RecordingScreen>("other");
    EXPECT_THROW(failing.GetResult(), InvalidViewLayoutParams);
    EXPECT_EQ(layouts->released.back(), &badModel);
    EXPECT_EQ(service->WidgetCount(), 2u) << "only the two open screens stay";
    // Closing everything must work after both failures, which shows that no half-registered widget
    // was left behind.
    EXPECT_NO_THROW(service->CloseAllAsync().GetResult());
    EXPECT_EQ(service->WidgetCount(), 0u);
}

TEST_F(UIServiceTest, ClosingATreeDeInitialisesEveryWidgetEvenWhenOneFails) {
    auto& screen = Testing::MakeLayout("screen");
    auto& child = Testing::MakeLayout<Testing::RecordingChildLayout>("child", &screen.transform());
    screen.AddChild(child);
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    auto reference = OpenRoot("screen");
    // Throws after the base has logged its call, so "screen HandleDeInitialized" is missing below.
    // The release, the child's de-initialisation and the disposal of both models still take place,
    // and the failure is raised from the close task afterwards.
    Host(reference)->deInitialize = [](HostScreen&) { throw std::runtime_error("deinit"); };
    Take();

    auto close = service->CloseAsync(reference, false);
    EXPECT_THROW(close.GetResult(), UIWidgetDeInitializationException);
    EXPECT_EQ(Take(), (Calls{"screen DeInitializeInternal", "release screen", "child DeInitializeInternal",
                             "child HandleDeInitialized", "vm1 disposed", "vm2 disposed"}));
    EXPECT_EQ(service->WidgetCount(), 0u);
}

TEST_F(UIServiceTest, AWidgetClosedFromItsOwnClickOutlivesTheCallback) {
    auto& screen = Testing::MakeLayout("screen");
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    auto reference = OpenRoot("screen");
    // A raw pointer, so the test itself does not keep the widget alive.
    auto* widget = Host(reference).get();
    std::shared_ptr<UIReference> held = reference;
    bool touched = false;
    // The widget pointer is captured by value and the rest by reference. The reference used for
    // closing is the separate copy, because the original is reset before the click.
    screen.OnPointerClickDetected().Add([&, widget](Engine::PointerEventData&) {
        service->Close(held, true);
        // Reads the widget after it was closed from within its own click. This is valid because
        // the service keeps a closed widget until a later frame; freeing it inside Close would
        // leave the pointer dangling.
        touched = static_cast<IUIWidget*>(widget)->State() == State::Closed;
    });
    reference.reset();
    Engine::PointerEventData data;
    screen.OnPointerClick(data);
    EXPECT_TRUE(touched);
    // Now outside the callback, the step frees the widget and the reference reads None.
    engine.Step();
    EXPECT_EQ(held->WidgetState(), State::None);
}

TEST_F(UIServiceTest, ReferencesToGoneWidgets) {
    auto reference = OpenRoot("screen");
    service->CloseAsync(reference, false).GetResult();
    // Frees the widget, so from here on the reference points at nothing.
    engine.Step();
    // Closing a widget that is already gone succeeds, since there is nothing left to do, while
    // showing it is an error. A null reference is refused even by close.
    EXPECT_TRUE(service->CloseAsync(reference, true).IsCompletedSuccessfully());
    EXPECT_THROW(service->ShowAsync(reference, true).GetResult(), UITransitionException);
    EXPECT_THROW(service->HideAsync(nullptr, true).GetResult(), UITransitionException);
    EXPECT_THROW(service->CloseAsync(nullptr, true).GetResult(), UITransitionException);
    StateLog states;
    // Adding a handler through a reference without a widget neither throws nor calls the handler.
    service->AddEventHandler(reference, states.Handler());
    EXPECT_TRUE(states.entries.empty());
}

TEST_F(UIServiceTest, GenericOperationsRefuseWrongKindsAndMissingLayouts) {
    auto parent = OpenRoot("parent");
    auto host = Host(parent);
    // Two typed empty values, so that the key overload and the layout overload are each picked and
    // each refuses its own kind of missing layout.
    const IUIService::LayoutKey noKey;
    UIViewLayout* noLayout = nullptr;
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Each row pairs one overload with a widget kind it must refuse: screens, dialogues and
    // tooltips cannot be embedded, and embedded widgets cannot be opened as a child or root. The
    // rows with a type id name the generic interface as template argument, so the kind must be
    // taken from the id.
    const Case thrown[] = {
        {"create key screen", [&] { host->Create<RecordingScreen>("k"); }},
        {"create layout screen", [&] { host->Create<RecordingScreen>(&Testing::MakeLayout("l1")); }},
        {"create vm key screen", [&] { host->Create<RecordingScreen>(nullptr, IUIService::LayoutKey("k")); }},
        {"create vm layout screen", [&] { host->Create<RecordingScreen>(nullptr, &Testing::MakeLayout("l2")); }},
        {"create type key", [&] { host->Create<IUIWidget>(typeid(RecordingDialogue), nullptr, "k"); }},
        {"create type layout", [&] { host->Create<IUIWidget>(typeid(RecordingTooltip), nullptr, &Testing::MakeLayout("l3")); }},
        {"open key dialogue", [&] { host->OpenEmbedded<RecordingDialogue>("k"); }},
        {"open vm key dialogue", [&] { host->OpenEmbedded<RecordingDialogue>(nullptr, IUIService::LayoutKey("k")); }},
        {"open layout dialogue", [&] { host->OpenEmbedded<RecordingDialogue>(&Testing::MakeLayout("l4")); }},
        {"open vm layout dialogue", [&] { host->OpenEmbedded<RecordingDialogue>(nullptr, &Testing::MakeLayout("l5")); }},
        {"open type key", [&] { host->OpenEmbedded<IUIWidget>(typeid(RecordingScreen), nullptr, "k"); }},
        {"open type layout", [&] { host->OpenEmbedded<IUIWidget>(typeid(RecordingScreen), nullptr, &Testing::MakeLayout("l6")); }},
        {"open embedded", [&] { host->OpenChild<RecordingEmbeddedWidget>("k"); }},
        {"open vm embedded", [&] { host->OpenChild<RecordingEmbeddedWidget>(nullptr, "k"); }},
        {"service open embedded", [&] { service->Open<RecordingEmbeddedWidget>("k"); }},
        {"service open vm embedded", [&] { service->Open<RecordingEmbeddedWidget>(nullptr, "k"); }},
    };
    for (const auto& c : thrown) {
        // Checks the common base type for all rows; the lines after the loop pin down the exact
        // exception for a few of them.
        EXPECT_THROW(c.call(), UIServiceException) << c.name;
    }
    EXPECT_THROW(host->Create<RecordingEmbeddedWidget>(noKey), InvalidLayoutArguments);
    EXPECT_THROW(host->Create<RecordingEmbeddedWidget>(noLayout), InvalidLayoutArguments);
    EXPECT_THROW(service->Open<RecordingScreen>(noKey), InvalidLayoutArguments);
    EXPECT_THROW(host->Create<RecordingScreen>("k"), WidgetCreationException);
    EXPECT_THROW(service->Open<RecordingEmbeddedWidget>("k"), EmbeddedWidgetCreationException);

    // Each entry is a coroutine that awaits the call and drops its result, which brings tasks of
    // different result types to one signature. Captures live in the lambda object, so the array
    // has to outlive the running tasks, as it does here.
    const std::function<::Engine::Task<>()> faulted[] = {
        [&]() -> ::Engine::Task<> { co_await host->OpenEmbeddedAsync<RecordingScreen>(nullptr, "k"); },
        [&]() -> ::Engine::Task<> { co_await host->OpenEmbeddedAsync<IUIWidget>(typeid(RecordingTooltip), nullptr, "k"); },
        [&]() -> ::Engine::Task<> { co_await host->OpenChildAsync<RecordingEmbeddedWidget>("k"); },
        [&]() -> ::Engine::Task<> { co_await host->OpenChildAsync<RecordingEmbeddedWidget>(nullptr, "k"); },
        [&]() -> ::Engine::Task<> { co_await service->OpenAsync<RecordingEmbeddedWidget>("k"); },
        [&]() -> ::Engine::Task<> { co_await service->OpenAsync<RecordingEmbeddedWidget>(nullptr, "k"); },
        [&]() -> ::Engine::Task<> { co_await service->OpenAsync<RecordingScreen>(IUIService::LayoutKey()); },
    };
    for (std::size_t i = 0; i < std::size(faulted); ++i) {
        ::Engine::Task<> task;
        EXPECT_NO_THROW(task = faulted[i]()) << i;
        EXPECT_TRUE(task.IsFaulted()) << i;
        EXPECT_THROW(task.GetResult(), UIServiceException) << i;
    }
    // The one widget left is the parent opened at the top.
    EXPECT_EQ(service->WidgetCount(), 1u) << "a refused widget is never registered";
}

TEST_F(UIServiceTest, AChildOpenedFromAnOpeningParentIsRefused) {
    auto& screen = Testing::MakeLayout("screen");
    auto* provider = screen.sceneObject().AddComponent<Testing::TestAnimationProvider>();
    // This animation runs until the test completes it, which holds the screen in Showing for as
    // long as needed.
    auto show = provider->Add(IUIAnimation::AnimationCategory::Show);
    screen.AddProvider(*provider);
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    auto reference = service->Open<HostScreen>("screen");
    EXPECT_EQ(reference->WidgetState(), State::Showing) << "its show animation runs";

    auto child = Host(reference)->OpenChildAsync<RecordingDialogue>("dialogue");
    // A parent that is still Showing cannot open children, and the refusal arrives through the
    // task.
    EXPECT_THROW(child.GetResult(), InvalidOpening);
    show->Complete();
    // The show flow resumes in this step once its animation is complete; after it the same kind of
    // call is accepted.
    engine.Step();
    EXPECT_EQ(reference->WidgetState(), State::Shown);
    EXPECT_TRUE(Host(reference)->OpenChildAsync<RecordingDialogue>("second").IsCompletedSuccessfully());
}

TEST_F(UIServiceTest, ActiveWidgetsAreHiddenAndShownRootByRoot) {
    auto screen = OpenRoot("screen");
    auto dialogue = service->OpenAsync<RecordingDialogue>("dialogue").GetResult();
    service->HideActiveWidgets();
    EXPECT_EQ(screen->WidgetState(), State::Hidden);
    EXPECT_EQ(dialogue->WidgetState(), State::Hidden);
    // Hiding also deactivates the layout's scene object and does not merely change the state.
    EXPECT_FALSE(screen->Widget()->ViewLayout()->sceneObject().activeSelf());
    service->ShowActiveWidgets();
    EXPECT_EQ(screen->WidgetState(), State::Shown);
    EXPECT_EQ(dialogue->WidgetState(), State::Shown);
}

// A widget of no kind.
class Kindless final : public UIWidget<Testing::RecordingLayout, RecordingViewModel, UIBehaviourOptions> {
protected:
    // Supplies plain options and nothing else. With no screen, dialogue or tooltip base there is
    // no layer hook of its own, so opening ends in a not-implemented error.
    std::shared_ptr<UIBehaviourOptions> GetDefaultOptions() override { return std::make_shared<UIBehaviourOptions>(); }
};

TEST_F(UIServiceTest, AWidgetOfNoKindFailsAtItsFirstLayerHook) {
    auto open = service->OpenAsync<Kindless>("kindless");
    try {
        open.GetResult();
        FAIL() << "no exception";
    } catch (const UIWidgetOpeningException& e) {
        // The open wraps the original error, so the cause has to be rethrown from the inner
        // exception to check its type.
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), Engine::NotImplementedException);
    }
}

TEST_F(UIServiceTest, TwoAnimationsWithOneIdFailTheOpenWithTheDuplicateKeyInside) {
    auto& screen = Testing::MakeLayout("screen");
    auto* provider = screen.sceneObject().AddComponent<Testing::TestAnimationProvider>();
    provider->Add(IUIAnimation::AnimationCategory::Show, "pop");
    // The same id under another category still collides: ids must be unique across all animations
    // of a layout, not per category.
    provider->Add(IUIAnimation::AnimationCategory::Hide, "pop");
    screen.AddProvider(*provider);
    layouts->makers["screen"] = [&screen](const std::string&) { return &screen; };
    auto open = service->OpenAsync<RecordingScreen>("screen");
    try {
        open.GetResult();
        FAIL() << "no exception";
    } catch (const UIWidgetOpeningException& e) {
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), Engine::ArgumentException);
    }
}

TEST_F(UIServiceTest, PoolWarmingIsPassedThrough) {
    Pooling::PoolWarmingParameters parameters;
    service->PreWarmPoolAsync(parameters).GetResult();
    // The 2 in the expected log is the number of keys passed here.
    service->CacheAssetPrototypesAsync({"a", "b"}).GetResult();
    service->ReleasePool(parameters);
    // No parameters means releasing everything, which the warmer logs as "ReleasePool all".
    service->ReleasePool(std::nullopt);
    EXPECT_EQ(poolWarmer->calls, (Calls{"PreWarmPoolAsync", "CacheAssetPrototypesAsync 2", "ReleasePool parameters",
                                        "ReleasePool all"}));
}

}  // namespace
}  // namespace KalvoraGames::UISystem
