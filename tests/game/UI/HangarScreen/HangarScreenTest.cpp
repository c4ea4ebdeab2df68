/*
 * Tests the hangar from the player's side: opening it, selecting and buying planes, scrolling,
 * closing, failed loads and opening it from the lobby. Each test taps or invokes buttons on the
 * real layouts, steps some frames, then compares the frames around the buttons, the viewport, the
 * saved state and the list of preview requests. A hangar with all its previews loaded has five:
 * one large one for the selected plane and a thumbnail for each of the four planes. Many checks
 * rest on that number staying the same.
 */
#include "game/Scripts/UI/HangarScreen/HangarScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/UI/HangarScreen/HangarScreenViewModel.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewModel.h"
#include "tests/game/Analytics/FakeLevelService.h"
#include "tests/game/UI/HangarScreen/HangarFixture.h"
#include "tests/support/RecordingAnalyticsService.h"

namespace KalvoraGames::Zelvane::HangarTesting {
namespace {

using Strings = std::vector<std::string>;
using State = UISystem::IUIWidget::UIWidgetState;

// Adds nothing to the fixture; it gives the suite its own name in the test report.
class HangarScreenTest : public HangarFixture {};

TEST_F(HangarScreenTest, OpeningShowsTheCurrentPlaneSelectedWithAPreviewOfEveryPlane) {
    // Must come before Open, since the hangar takes its inventory when it is built. The current
    // plane is not the default one, so a hangar that just picked the first row would fail.
    Own({kDefault, kSecond}, kSecond);
    auto hangar = Open();
    auto viewport = ViewportOf(*hangar);
    auto& view = ViewportLayoutOf(*hangar);

    EXPECT_EQ(view.AirplaneName->text(), "view airplane_002 phys airplane_phys_002");
    // The plane is owned, so neither the lock nor the buy button is offered.
    EXPECT_FALSE(view.LockPanel->activeSelf());
    EXPECT_FALSE(view.BuyButton->sceneObject().activeSelf());
    EXPECT_TRUE(view.AirplanePreviewImage->sceneObject().activeSelf());
    EXPECT_FALSE(view.LoadingPanel->activeSelf());
    ASSERT_NE(viewport->ObjectPreview(), nullptr);
    EXPECT_EQ(view.AirplanePreviewImage->texture(), viewport->ObjectPreview()->PreviewTexture());
    // Plane 002 is both current and selected, and Selected is the frame that wins. The default
    // plane is owned but not current, so it reads Unlocked.
    EXPECT_EQ(Frames(*hangar), (Strings{"Unlocked", "Locked", "Selected", "Locked"}));

    // The viewport's large preview (its layout is part of the dialogue's), then one
    // thumbnail per plane row in table order as their layouts arrive.
    ASSERT_EQ(Buttons(*hangar).size(), 4u);
    for (const auto& button : Buttons(*hangar)) {
        ASSERT_NE(button->ObjectPreview(), nullptr);
        EXPECT_TRUE(button->ObjectPreview()->IsActive());
        // Thumbnails are 128 wide and the viewport's preview 512, which is how the request list
        // tells them apart.
        EXPECT_EQ(button->ObjectPreview()->PreviewTexture()->width(), 128);
        EXPECT_EQ(LayoutOf(*button).AirplanePreviewImage->texture(),
                  button->ObjectPreview()->PreviewTexture());
    }
    EXPECT_EQ(viewport->ObjectPreview()->PreviewTexture()->width(), 512);
    EXPECT_EQ(previews->Previews().size(), 5u);
    // AirplaneModel_001 appears twice at 128 because the default plane and plane 001 share that
    // model. They still get a preview each: requests for the same model are not merged.
    EXPECT_EQ(requests->requests, (std::vector<std::pair<std::string, int>>{{"AirplaneModel_002", 512},
                                                                            {"AirplaneModel_001", 128},
                                                                            {"AirplaneModel_001", 128},
                                                                            {"AirplaneModel_002", 128},
                                                                            {"AirplaneModel_003", 128}}));
}

TEST_F(HangarScreenTest, SelectingALockedPlaneShowsTheOfferAndLeavesTheCurrentPlane) {
    auto hangar = Open();
    // Kept to compare the pointers later, not to be used after the selection, when that preview
    // has been given back.
    auto* before = ViewportOf(*hangar)->ObjectPreview();
    Tap(*LayoutOf(*ButtonOf(*hangar, kFirst)).SelectButton);
    engine.RunFrames(3);

    auto& view = ViewportLayoutOf(*hangar);
    // The default plane loses the selection but is still the one in use, so its frame goes from
    // Selected to Current. The selected plane is not owned, yet its frame reads Selected and not
    // Locked.
    EXPECT_EQ(Frames(*hangar), (Strings{"Current", "Selected", "Locked", "Locked"}));
    EXPECT_EQ(view.AirplaneName->text(), "view airplane_001 phys airplane_phys_001");
    EXPECT_TRUE(view.LockPanel->activeSelf());
    EXPECT_TRUE(view.BuyButton->sceneObject().activeSelf());
    EXPECT_EQ(view.AirplanePriceLabel->text(), "$TODO");
    // Looking at a locked plane must not change the inventory or write a save.
    EXPECT_EQ(inventory->CurrentAirplaneConfigId(), kDefault);
    EXPECT_EQ(state->saves, 0);
    // The old large preview went back; the new one is of the selected plane.
    EXPECT_NE(ViewportOf(*hangar)->ObjectPreview(), before);
    EXPECT_EQ(requests->requests.back(), (std::pair<std::string, int>{"AirplaneModel_001", 512}));
    // Still five: four thumbnails and one large preview. A sixth would mean the old large one was
    // kept.
    EXPECT_EQ(previews->Previews().size(), 5u);
}

TEST_F(HangarScreenTest, BuyingSavesThePlaneAsOwnedAndCurrentAndHidesTheOffer) {
    auto hangar = Open();
    Tap(*LayoutOf(*ButtonOf(*hangar, kThird)).SelectButton);
    engine.RunFrames(3);
    // Taken after the selection has loaded and before the purchase, so it shows whether buying
    // alone causes a reload.
    auto* shown = ViewportOf(*hangar)->ObjectPreview();
    Tap(*ViewportLayoutOf(*hangar).BuyButton);
    engine.RunFrames(3);

    EXPECT_EQ(state->saves, 2) << "added, then made current";
    // The bought plane is added after those already owned.
    EXPECT_EQ(SavedOwned(), (std::vector<AirplaneConfigId>{kDefault, kThird}));
    EXPECT_EQ(state->saved.CurrentAirplaneConfigId(), kThird);
    auto& view = ViewportLayoutOf(*hangar);
    EXPECT_FALSE(view.LockPanel->activeSelf());
    EXPECT_FALSE(view.BuyButton->sceneObject().activeSelf());
    EXPECT_EQ(ViewportOf(*hangar)->ObjectPreview(), shown) << "the same plane is not loaded again";
    // The default plane is no longer current, so it drops to Unlocked, while the bought plane
    // stays Selected.
    EXPECT_EQ(Frames(*hangar), (Strings{"Unlocked", "Locked", "Locked", "Selected"}));

    Close(hangar);
    // A new inventory is built from the saved values alone, so the second hangar proves that the
    // purchase was stored. Both arguments are copied before Own replaces the state they are read
    // from.
    Own(SavedOwned(), state->saved.CurrentAirplaneConfigId());
    auto again = Open();
    EXPECT_EQ(ViewportLayoutOf(*again).AirplaneName->text(), "view airplane_003 phys airplane_phys_003");
    EXPECT_EQ(Frames(*again), (Strings{"Unlocked", "Locked", "Locked", "Selected"}));
}

TEST_F(HangarScreenTest, SelectingAnOwnedPlaneMakesItCurrentAndSavesIt) {
    Own({kDefault, kFirst}, kDefault);
    auto hangar = Open();
    // Drops the requests made by opening, so the list below holds just what the selection caused.
    requests->requests.clear();
    std::vector<AirplaneConfigId> announced;
    auto watch = inventory->OnCurrentAirplaneChanged().Add(
        [&announced](const AirplaneConfigId& id) { announced.push_back(id); });
    Tap(*LayoutOf(*ButtonOf(*hangar, kFirst)).SelectButton);
    engine.RunFrames(3);

    // One announcement for one tap; a second entry would mean the plane was set twice.
    EXPECT_EQ(announced, (std::vector<AirplaneConfigId>{kFirst}));
    // One save, against two when buying, because the plane is already owned and just becomes
    // current.
    EXPECT_EQ(state->saves, 1);
    EXPECT_EQ(state->saved.CurrentAirplaneConfigId(), kFirst);
    EXPECT_EQ(Frames(*hangar), (Strings{"Unlocked", "Selected", "Locked", "Locked"}));
    EXPECT_FALSE(ViewportLayoutOf(*hangar).LockPanel->activeSelf());
    EXPECT_EQ(requests->requests, (std::vector<std::pair<std::string, int>>{{"AirplaneModel_001", 512}}))
        << "the selection loads the preview; the current-plane change that follows does not";
    // The handler writes to a local list, so it is removed before that list goes out of scope.
    watch.Dispose();
}

TEST_F(HangarScreenTest, SelectingTheSelectedPlaneChangesNothing) {
    auto hangar = Open();
    // The number after opening; the tap must add none to it.
    const auto before = requests->requests.size();
    auto* shown = ViewportOf(*hangar)->ObjectPreview();
    Tap(*LayoutOf(*ButtonOf(*hangar, kDefault)).SelectButton);
    engine.RunFrames(3);
    EXPECT_EQ(requests->requests.size(), before);
    // The same pointer means the large preview was neither reloaded nor replaced.
    EXPECT_EQ(ViewportOf(*hangar)->ObjectPreview(), shown);
    EXPECT_EQ(state->saves, 0);
    EXPECT_EQ(Frames(*hangar), (Strings{"Selected", "Locked", "Locked", "Locked"}));
}

// Refreshes run one after the other in the order asked for: the first plane's preview is
// loaded and then replaced by the second's, which stays.
TEST_F(HangarScreenTest, TwoQuickSelectionsLoadBothPreviewsInOrderAndEndOnTheSecond) {
    auto hangar = Open();
    requests->requests.clear();
    // Both clicks are invoked directly with no frame between them. Tap would step the engine, and
    // the first load could get ahead before the second selection.
    LayoutOf(*ButtonOf(*hangar, kFirst)).SelectButton->onClick().Invoke();
    LayoutOf(*ButtonOf(*hangar, kSecond)).SelectButton->onClick().Invoke();
    // More frames than for a single selection, since the two loads run one after the other.
    engine.RunFrames(8);

    EXPECT_EQ(requests->requests, (std::vector<std::pair<std::string, int>>{{"AirplaneModel_001", 512},
                                                                            {"AirplaneModel_002", 512}}));
    EXPECT_EQ(ViewportOf(*hangar)->SelectedAirplaneConfigId(), kSecond);
    EXPECT_EQ(ViewportLayoutOf(*hangar).AirplaneName->text(), "view airplane_002 phys airplane_phys_002");
    EXPECT_EQ(previews->Previews().size(), 5u) << "the first plane's large preview was given back";
}

// Shrinking the list's viewport scrolls the last buttons out of view: their thumbnails stay
// but their cameras stop, and come back without a new request.
TEST_F(HangarScreenTest, AButtonOutOfViewKeepsItsPreviewButItsCameraStops) {
    auto hangar = Open();
    // The last plane in the table, so its button is the first to leave the view when the list gets
    // narrower.
    auto last = ButtonOf(*hangar, kThird);
    auto* thumbnail = last->ObjectPreview();
    ASSERT_NE(thumbnail, nullptr);
    auto& listViewport = *HangarLayoutOf(*hangar).AirplaneSelectButtonsViewport;
    const auto size = listViewport.sizeDelta();
    const auto requested = requests->requests.size();

    // Only the width changes, by 500, which hides the last button while the first one stays in
    // view. The check on the default plane below shows that not all cameras were stopped.
    listViewport.SetSizeDelta({size.x - 500.0f, size.y});
    engine.RunFrames(2);
    // The thumbnail is the same object with its camera off, so it can come back without a load.
    EXPECT_EQ(last->ObjectPreview(), thumbnail);
    EXPECT_FALSE(thumbnail->IsActive());
    EXPECT_TRUE(ButtonOf(*hangar, kDefault)->ObjectPreview()->IsActive());

    listViewport.SetSizeDelta(size);
    engine.RunFrames(2);
    EXPECT_EQ(last->ObjectPreview(), thumbnail);
    EXPECT_TRUE(thumbnail->IsActive());
    // Unchanged after hiding and showing again: visibility turns the camera on and off but asks
    // for nothing new.
    EXPECT_EQ(requests->requests.size(), requested);
}

// Scrolled out of view while its thumbnail loads: the load ends with the camera off, and
// the visibility change starts no second load.
TEST_F(HangarScreenTest, AThumbnailLoadEndsWithTheVisibilityOfThatMoment) {
    // Opened without waiting for the previews, because the button has to leave the view while its
    // load is pending.
    auto hangar = OpenLoading();
    auto last = ButtonOf(*hangar, kThird);
    ASSERT_EQ(last->ObjectPreview(), nullptr) << "still loading";
    auto& listViewport = *HangarLayoutOf(*hangar).AirplaneSelectButtonsViewport;
    // Done before further frames run, so the load that ends during them finds the button already
    // hidden.
    listViewport.SetSizeDelta({listViewport.sizeDelta().x - 500.0f, listViewport.sizeDelta().y});
    engine.RunFrames(6);

    ASSERT_NE(last->ObjectPreview(), nullptr);
    // The load finished, but the preview was set to the visibility at its end and not at its
    // start.
    EXPECT_FALSE(last->ObjectPreview()->IsActive());
    EXPECT_TRUE(ButtonOf(*hangar, kDefault)->ObjectPreview()->IsActive());
    // Model 003 at width 128 can only be this button's thumbnail, since the viewport asks for 512.
    // A count of 2 would mean the visibility change had started another load.
    EXPECT_EQ(std::count(requests->requests.begin(), requests->requests.end(),
                         std::pair<std::string, int>{"AirplaneModel_003", 128}),
              1);
}

TEST_F(HangarScreenTest, TheCloseButtonClosesTheHangarAndEveryPreviewGoesBack) {
    auto hangar = Open();
    bool modelDisposed = false;
    // Added while the widget still exists; after the close the reference no longer leads to it.
    auto watch = hangar->Widget()->ViewModel()->OnDisposed().Add([&modelDisposed] { modelDisposed = true; });
    ASSERT_EQ(previews->Previews().size(), 5u);
    Tap(*HangarLayoutOf(*hangar).CloseButton);
    engine.RunFrames(3);

    EXPECT_EQ(hangar->Widget(), nullptr);
    EXPECT_TRUE(previews->Previews().empty());
    // Checks the pool as well as the service, since a preview could leave the service's list while
    // its rig or model stayed handed out. Three of the five previews used AirplaneModel_001: the
    // large one and two thumbnails.
    EXPECT_EQ(HandedOut(*pool, "RenderTexturePreviewRig"), 0);
    EXPECT_EQ(HandedOut(*pool, "AirplaneModel_001"), 0);
    EXPECT_TRUE(modelDisposed) << "the service made the hangar's model and disposes it";
}

// Closed before any thumbnail arrived: each preview that arrives later goes back at once.
TEST_F(HangarScreenTest, PreviewsArrivingAfterTheHangarClosedAreGivenBackAtOnce) {
    auto hangar = OpenLoading();
    ASSERT_FALSE(requests->requests.empty()) << "requests are under way";
    // Fewer previews than requests means that some loads are still pending, which is the case
    // under test. If all had arrived, the test would prove nothing.
    ASSERT_LT(previews->Previews().size(), requests->requests.size());
    Close(hangar);
    // Gives the pending loads time to finish after the hangar has gone; what they bring must not
    // stay alive.
    engine.RunFrames(6);
    EXPECT_TRUE(previews->Previews().empty());
    EXPECT_EQ(HandedOut(*pool, "RenderTexturePreviewRig"), 0);
}

// The viewport reports the failure and goes on with the next selection.
TEST_F(HangarScreenTest, AFailedViewportLoadIsLoggedAndTheNextSelectionLoads) {
    auto hangar = Open();
    // Set after opening, so the thumbnail of plane 002 is already loaded and the failure hits the
    // viewport's load alone.
    requests->failKeys = {"AirplaneModel_002"};
    Tap(*LayoutOf(*ButtonOf(*hangar, kSecond)).SelectButton);
    engine.RunFrames(3);
    auto& view = ViewportLayoutOf(*hangar);
    EXPECT_TRUE(engine.Console().Contains("no preview of AirplaneModel_002"));
    // With no preview to show, the image stays hidden and the loading panel stays up until a later
    // selection succeeds.
    EXPECT_FALSE(view.AirplanePreviewImage->sceneObject().activeSelf());
    EXPECT_TRUE(view.LoadingPanel->activeSelf());

    // Refreshes run in a queue, so this also shows that a failed one does not block those behind
    // it.
    Tap(*LayoutOf(*ButtonOf(*hangar, kThird)).SelectButton);
    engine.RunFrames(3);
    EXPECT_EQ(ViewportOf(*hangar)->SelectedAirplaneConfigId(), kThird);
    EXPECT_EQ(view.AirplaneName->text(), "view airplane_003 phys airplane_phys_003");
    EXPECT_TRUE(view.AirplanePreviewImage->sceneObject().activeSelf());
    // Plane 003 is not owned, so the offer is back along with the picture.
    EXPECT_TRUE(view.BuyButton->sceneObject().activeSelf());
}

class OneLevel final : public IMaxLevelCountProvider {
public:
    // A fixed answer for the lobby's model, which needs a provider; the shop test does not depend
    // on the number.
    int MaxLevel() const override { return 1; }
};

// The lobby's shop button: one hangar at a time, a new one once the last has closed.
TEST_F(HangarScreenTest, TheLobbysShopOpensOneHangarAtATime) {
    auto analytics = std::make_shared<Testing::RecordingAnalyticsService>();
    auto levels = std::make_shared<AnalyticsTesting::FakeLevelService>();
    // The lobby gets the fixture's own UI service, so the hangar it opens can be counted in
    // ui.pool and closed through that service.
    auto lobby = std::make_shared<LobbyScreenViewModel>(
        ui.service, std::make_shared<GameEvents>(), levels, std::make_shared<OneLevel>(), assets,
        std::make_shared<AnalyticsFunnelService>(analytics, levels), nullptr, nullptr);
    lobby->OpenShop();
    engine.RunFrames(1);
    // The second press comes one frame after the first, when the hangar has been asked for and not
    // yet closed, so it must open nothing.
    lobby->OpenShop();
    engine.RunFrames(6);
    EXPECT_EQ(HandedOut(*ui.pool, HangarScreen::ViewLayoutKey), 1);
    // Five previews are those of one hangar; a second would have brought five more.
    EXPECT_EQ(previews->Previews().size(), 5u);

    // Closed through the service and not through the lobby, so the lobby has to notice by itself
    // that its hangar is gone before it can open another.
    ui.service->CloseAll();
    engine.RunFrames(2);
    EXPECT_EQ(HandedOut(*ui.pool, HangarScreen::ViewLayoutKey), 0);
    lobby->OpenShop();
    engine.RunFrames(6);
    EXPECT_EQ(HandedOut(*ui.pool, HangarScreen::ViewLayoutKey), 1);
    // Disposed while the UI service is still alive. The hangar left open here is closed by the
    // fixture's destructor.
    lobby->Dispose();
}

}  // namespace
}  // namespace KalvoraGames::Zelvane::HangarTesting
