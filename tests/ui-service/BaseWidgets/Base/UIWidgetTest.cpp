/*
 * Exercises widgets through recording doubles: tree traversal, child registration, animated
 * transitions, initialization order, forwarded events and mounting. A typical test makes a layout,
 * wraps it in a widget with Make, calls Initialize and then drives Open, Hide, Show or Close while
 * checking the returned task and the layout's scene object. Animations are finished by hand with
 * Complete, and the engine has to be stepped before a waiting transition sees it. The order of
 * internal steps is read from the call log that UICalls shares between the doubles and the tests.
 */
#include "ui-service/Runtime/BaseWidgets/Base/UIWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/Waits.h"
#include "tests/support/TestUIAnimation.h"
#include "tests/support/UIWidgetFixture.h"
#include "ui-service/Runtime/BaseWidgets/UITooltip/TooltipBehaviourOptions.h"

namespace KalvoraGames::UISystem {
namespace {

using Testing::RecordingEmbeddedWidget;
using Testing::RecordingLayout;
using Testing::RecordingScreen;
using Testing::RecordingTooltip;
using Testing::RecordingViewModel;
using Testing::UICalls;
using Category = IUIAnimation::AnimationCategory;
using Calls = std::vector<std::string>;

struct UIWidgetTest : Testing::UIWidgetFixture {
    // Returns the new child so that a test can nest further widgets under it or look it up later.
    // Callers may drop the result, as is done for "b", and the child still turns up in the
    // traversal.
    std::shared_ptr<IUIWidget> Child(const std::string& name, IUIWidget& parent) {
        auto child = Make<RecordingEmbeddedWidget>(Testing::MakeLayout(name));
        parent.RegisterChildren(child);
        return child;
    }
};

// Turns a traversal into a list that one assertion can compare. The static_cast is unchecked, so
// each widget reached from root must sit on a RecordingLayout; another layout type would be
// undefined behaviour.
Calls Names(IUIWidget& root, bool inverse) {
    Calls names;
    auto record = [&names](IUIWidget& widget) {
        names.push_back(static_cast<RecordingLayout*>(widget.ViewLayout())->Name());
    };
    if (inverse) {
        root.InverseTraverse(record);
    } else {
        root.Traverse(record);
    }
    return names;
}

TEST_F(UIWidgetTest, TraverseWalksPreOrderAndInverseTraversePostOrder) {
    std::shared_ptr<IUIWidget> root = Make<RecordingScreen>(Testing::MakeLayout("root"));
    auto a = Child("a", *root);
    Child("a1", *a);
    Child("b", *root);
    // Forward order puts a parent before its children. Inverse order puts children first but keeps
    // siblings in their registered order, so it gives a1, a, b, root and not the mirrored b, a1,
    // a, root.
    EXPECT_EQ(Names(*root, false), (Calls{"root", "a", "a1", "b"}));
    EXPECT_EQ(Names(*root, true), (Calls{"a1", "a", "b", "root"}));
}

TEST_F(UIWidgetTest, ChildrenAreKeyedByViewModelAndReuseTheLastFreedPlace) {
    std::shared_ptr<IUIWidget> root = Make<RecordingScreen>(Testing::MakeLayout("root"));
    auto a = Child("a", *root);
    Child("b", *root);
    Child("c", *root);

    // The aliasing shared_ptr constructor points at the view model of a while sharing ownership of
    // a itself, so both widgets have the same view model and it is not deleted twice.
    auto twin = Make<RecordingEmbeddedWidget>(Testing::MakeLayout("twin"), nullptr,
                                              std::shared_ptr<MVVM::IViewModel>(a, a->ViewModel()));
    // The layout of twin is new, but its view model is already a key under root, and that alone
    // makes registration throw.
    EXPECT_THROW(root->RegisterChildren(twin), Engine::ArgumentException);
    std::shared_ptr<IUIWidget> stranger = Make<RecordingEmbeddedWidget>(Testing::MakeLayout("stranger"));
    // Unregistering a widget that was not a child changes nothing. The count of three also shows
    // that the refused twin left no entry behind.
    root->UnregisterChildren(*stranger);
    EXPECT_EQ(root->Children().size(), 3u);

    // Removing a frees the first place and d takes it, giving d, b, c rather than b, c, d. After a
    // removal, traversal order no longer matches registration order.
    root->UnregisterChildren(*a);
    Child("d", *root);
    EXPECT_EQ(Names(*root, false), (Calls{"root", "d", "b", "c"}));
}

TEST_F(UIWidgetTest, ChildLookupsRaiseChildWidgetNotFoundWithoutATypedMatch) {
    auto root = Make<RecordingScreen>(Testing::MakeLayout("root"));
    IUIWidget& asWidget = *root;
    auto a = Child("a", asWidget);
    RecordingViewModel stranger;

    EXPECT_EQ(root->GetChildWidget(a->ViewModel()), a);
    EXPECT_EQ(root->GetChildWidget(a->ViewLayout()), a);
    EXPECT_EQ(root->GetChildWidget<RecordingEmbeddedWidget>(a->ViewModel()), a);
    // The view model does belong to a child here, but that child has another type. A failed type
    // match raises the same exception as an unknown key.
    EXPECT_THROW(root->GetChildWidget<RecordingScreen>(a->ViewModel()), ChildWidgetNotFound);
    EXPECT_THROW(root->GetChildWidget(&stranger), ChildWidgetNotFound);
    // The lookup covers children and not the widget itself, so root's own layout is not found.
    EXPECT_THROW(root->GetChildWidget(asWidget.ViewLayout()), ChildWidgetNotFound);
    EXPECT_EQ(asWidget.Children().size(), 1u);
}

TEST_F(UIWidgetTest, OptionsOfAnotherKindAreRefusedNamingBothTypes) {
    // Creation alone must refuse the options, with no Initialize or Open involved. The message
    // names types with dots instead of the C++ scope operator.
    try {
        Make<RecordingTooltip>(Testing::MakeLayout("tooltip"), std::make_shared<DialogueBehaviourOptions>());
        FAIL() << "no exception";
    } catch (const IncorrectOptionsType& e) {
        EXPECT_STREQ(e.what(),
                     "Incorrect options type. Provided: KalvoraGames.UISystem.DialogueBehaviourOptions, expected: "
                     "KalvoraGames.UISystem.TooltipBehaviourOptions.");
    }
}

TEST_F(UIWidgetTest, WithoutAnimationsEveryTransitionCompletesInTheCallersFrame) {
    auto& layout = Testing::MakeLayout("screen");
    // Starting inactive gives the check after Open its meaning: the object is active there because
    // Open activated it.
    layout.sceneObject().SetActive(false);
    std::shared_ptr<IUIWidget> widget = Make<RecordingScreen>(layout);
    widget->Initialize();

    // The layout has no animation provider, so even with animation requested there is nothing to
    // wait for. Each task is complete on return, without an engine step in between.
    EXPECT_TRUE(widget->Open(true).IsCompletedSuccessfully());
    EXPECT_TRUE(layout.sceneObject().activeSelf());
    EXPECT_TRUE(widget->Hide(true).IsCompletedSuccessfully());
    EXPECT_FALSE(layout.sceneObject().activeSelf());
    EXPECT_TRUE(widget->Show(true).IsCompletedSuccessfully());
    EXPECT_TRUE(widget->Close(true).IsCompletedSuccessfully());
    EXPECT_TRUE(layout.sceneObject().activeSelf()) << "a closed layout stays active until released";
}

TEST_F(UIWidgetTest, AnimatedTransitionsWaitForTheirLayoutAnimations) {
    auto& layout = Testing::MakeLayout("screen");
    auto* provider = layout.sceneObject().AddComponent<Testing::TestAnimationProvider>();
    auto show = provider->Add(Category::Show);
    auto hide = provider->Add(Category::Hide);
    // This category takes part in both directions: Open plays it forward beside show, and Hide
    // plays it backward beside hide.
    auto both = provider->Add(Category::ShowForwardHideBackward);
    layout.AddProvider(*provider);
    std::shared_ptr<IUIWidget> widget = Make<RecordingScreen>(layout);
    widget->Initialize();

    auto open = widget->Open(true);
    EXPECT_EQ(show->plays, 1);
    EXPECT_EQ(both->plays, 1);
    show->Complete();
    both->Complete();
    EXPECT_FALSE(open.IsCompleted());
    engine.Step();
    EXPECT_TRUE(open.IsCompletedSuccessfully()) << "animations end on the next Update";

    auto hiding = widget->Hide(true);
    EXPECT_EQ(hide->plays, 1);
    EXPECT_EQ(both->backwardPlays, 1);
    EXPECT_TRUE(layout.sceneObject().activeSelf()) << "deactivated only after the hide animation";
    // Completing hide is enough here. The other animation was completed during opening and is not
    // completed again, yet hiding ends after one step.
    hide->Complete();
    engine.Step();
    EXPECT_TRUE(hiding.IsCompletedSuccessfully());
    EXPECT_FALSE(layout.sceneObject().activeSelf());
}

TEST_F(UIWidgetTest, AFailedShowAnimationLeavesTheLayoutActiveWithoutClicksOrConditions) {
    auto& layout = Testing::MakeLayout("tooltip");
    auto* provider = layout.sceneObject().AddComponent<Testing::TestAnimationProvider>();
    provider->Add(Category::Show)->SetFails(true);
    layout.AddProvider(*provider);
    // A tooltip suits this test because its default options prepare click and mis-click
    // conditions, so a listener count of zero shows that none was left running.
    std::shared_ptr<IUIWidget> widget = Make<RecordingTooltip>(layout);
    widget->Initialize();
    int clicks = 0;
    widget->OnPointerClickDetected().Add([&clicks](IUIWidget&, Engine::PointerEventData&) { ++clicks; });

    auto open = widget->Open(true);
    // The failure arrives in the returned task and is not thrown by the call. Activation comes
    // before the failing animation and is not rolled back, while click forwarding and closing
    // conditions are not in effect afterwards.
    EXPECT_TRUE(open.IsFaulted());
    Engine::PointerEventData data;
    layout.OnPointerClick(data);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input.ListenerCount(), 0u);
    EXPECT_TRUE(layout.sceneObject().activeSelf());
}

TEST_F(UIWidgetTest, AnimationLookupsAreBuiltAtInitialization) {
    auto& layout = Testing::MakeLayout("screen");
    auto* provider = layout.sceneObject().AddComponent<Testing::TestAnimationProvider>();
    auto pulse = provider->Add(Category::None, "pulse");
    provider->Add(Category::Show, "");
    layout.AddProvider(*provider);
    auto widget = Make<RecordingScreen>(layout);
    // Providers must be added before this call, since ids are indexed here; the duplicate id test
    // gets its error from the same step.
    static_cast<IUIWidget&>(*widget).Initialize();

    EXPECT_EQ(layout.AnimationsWithId().size(), 1u) << "an empty id is reachable by category only";
    EXPECT_EQ(layout.GetAnimations(Category::Show).size(), 1u);
    // A category without animations gives an empty result, whereas an unknown id raises
    // AnimationNotFound.
    EXPECT_TRUE(layout.GetAnimations(Category::Hide).empty());
    auto play = widget->PlayAnimationBackwards("pulse");
    EXPECT_EQ(pulse->backwardPlays, 1);
    try {
        // Both the call and GetResult are inside the try block, so the exception may come from
        // either.
        widget->PlayAnimation("missing").GetResult();
        FAIL() << "no exception";
    } catch (const AnimationNotFound& e) {
        EXPECT_STREQ(e.what(), "Animation with id: missing not found.");
    }
    pulse->Complete();
    engine.Step();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(UIWidgetTest, TwoAnimationsWithOneIdFailInitialization) {
    auto& layout = Testing::MakeLayout("screen");
    auto* provider = layout.sceneObject().AddComponent<Testing::TestAnimationProvider>();
    provider->Add(Category::Show, "same");
    // Ids share one index across categories, so "same" under Show collides with "same" under Hide.
    // Adding the provider still succeeds, and the clash surfaces in Initialize.
    provider->Add(Category::Hide, "same");
    layout.AddProvider(*provider);
    std::shared_ptr<IUIWidget> widget = Make<RecordingScreen>(layout);

    try {
        widget->Initialize();
        FAIL() << "no exception";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("same key"), std::string::npos) << e.what();
    }
}

// Leaves a mark in the shared log, which shows where disposal falls among the widget's own steps.
struct RecordingDisposable final : Engine::IDisposable {
    void Dispose() override { UICalls().push_back("disposable"); }
};

TEST_F(UIWidgetTest, InitializeAndDeInitializeRunTheirStepsInOrder) {
    auto& layout = Testing::MakeLayout("screen");
    auto widget = Make<RecordingScreen>(layout);
    IUIWidget& asWidget = *widget;
    int notified = 0;
    asWidget.AddStateChangedHandler([&notified](const IUIWidget::StateChangedArgs&) { ++notified; });
    widget->Disposables().Add(std::make_shared<RecordingDisposable>());
    // Discards what setup may have logged, so the comparison below covers just the two calls that
    // follow.
    UICalls().clear();

    asWidget.Initialize();
    asWidget.DeInitialize();
    // Disposables are released between the two de-initialization hooks: DeInitializeInternal can
    // still use them, HandleDeInitialized cannot.
    EXPECT_EQ(UICalls(), (Calls{"screen InitializeInternal", "screen HandleInitialized", "screen DeInitializeInternal",
                                "disposable", "screen HandleDeInitialized"}));
    asWidget.SetCurrentState(IUIWidget::UIWidgetState::Closed);
    // The counter is not reset along the way, so zero also means that neither Initialize nor
    // DeInitialize notified the handler.
    EXPECT_EQ(notified, 0) << "de-initialising removes the state handlers";
}

TEST_F(UIWidgetTest, ClicksAndClosingRequestsAreForwardedWhileOpen) {
    auto& layout = Testing::MakeLayout("screen");
    auto widget = Make<RecordingScreen>(layout);
    IUIWidget& asWidget = *widget;
    asWidget.Initialize();
    std::vector<IUIWidget*> clicked;
    std::vector<bool> requests;
    asWidget.OnPointerClickDetected().Add(
        [&clicked](IUIWidget& sender, Engine::PointerEventData&) { clicked.push_back(&sender); });
    asWidget.OnClosingRequested().Add([&requests](IUIWidget&, bool animated) { requests.push_back(animated); });
    Engine::PointerEventData data;

    // One click lands before Open, one while open and one after Close. Just the middle one may
    // reach the subscriber, hence a single sender in clicked.
    layout.OnPointerClick(data);
    asWidget.Open(false).GetResult();
    layout.OnPointerClick(data);
    // The subscriber receives the flag passed here. The test then closes the widget itself with a
    // separate Close.
    widget->RequestClosing(false);
    asWidget.Close(false).GetResult();
    layout.OnPointerClick(data);

    EXPECT_EQ(clicked, (std::vector<IUIWidget*>{&asWidget}));
    EXPECT_EQ(requests, (std::vector<bool>{false}));
}

TEST_F(UIWidgetTest, MountKeepsTheWorldPlacementAndReportsTheSiblingIndex) {
    auto layer = Engine::SceneObject::Create("layer");
    Testing::MakeLayout("first", &layer->transform());
    // The offset makes the position check meaningful: keeping the local position instead of the
    // world position would move the layout to {11, 2, 3}.
    layer->transform().SetPosition({10, 0, 0});
    auto& layout = Testing::MakeLayout("screen");
    layout.transform().SetPosition({1, 2, 3});
    std::shared_ptr<IUIWidget> widget = Make<RecordingScreen>(layout);

    widget->Mount(&layer->transform());
    EXPECT_EQ(&layout.transform().parent()->sceneObject(), layer.get());
    EXPECT_EQ(layout.transform().position(), (Engine::Vector3{1, 2, 3}));
    // The layout named "first" already holds index 0 under the layer, so the mounted one comes
    // next.
    EXPECT_EQ(widget->SiblingIndex(), 1);
    EXPECT_EQ(UICalls().back(), "screen mounted");
}

}  // namespace
}  // namespace KalvoraGames::UISystem
