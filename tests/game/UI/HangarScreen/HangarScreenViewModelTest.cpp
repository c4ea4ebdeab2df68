/*
 * Checks the hangar screen's model against a fixed plane table: which ids the selection accepts,
 * what buying writes to the saved state, and how a preview fails. Tests that need a particular
 * inventory call Own first and Make afterwards, then act through the screen model, its viewport
 * model or its button models. Results are read back from the inventory, the recorded saves and
 * preview requests, and the engine's console.
 */
#include "game/Scripts/UI/HangarScreen/HangarScreenViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/GameException.h"
#include "tests/game/UI/HangarScreen/HangarFixture.h"

namespace KalvoraGames::Zelvane::HangarTesting {
namespace {

class HangarScreenViewModelTest : public HangarFixture {
protected:
    // Both Init calls follow construction, so the button models and the viewport model are ready
    // when a test gets the model.
    std::shared_ptr<HangarScreenViewModel> Make() {
        auto model = std::make_shared<HangarScreenViewModel>(inventory, requests, updates);
        model->InitAirplaneButtons(nullptr);
        model->InitPreviewViewport();
        return model;
    }
};

TEST_F(HangarScreenViewModelTest, TheSelectionTakesOnlyPlanesOfThePlaneTable) {
    auto model = Make();
    std::vector<AirplaneConfigId> raised;
    auto watch = model->OnSelectedAirplaneChanged().Add(
        [&raised](const AirplaneConfigId& id) { raised.push_back(id); });
    EXPECT_EQ(model->SelectedAirplaneConfigId(), kDefault);
    // Only kSecond may raise the event: kDefault is already selected, the second id pairs a view
    // and a phys id that do not form a table row, and the third is empty.
    for (const auto& id :
         {kDefault, Plane("airplane_001", "airplane_phys_002"), AirplaneConfigId(), kSecond}) {
        model->SetSelectedAirplaneConfigId(id);
    }
    EXPECT_EQ(raised, (std::vector<AirplaneConfigId>{kSecond}));
    ASSERT_EQ(model->AirplaneSelectButtonModels().size(), 4u);
    EXPECT_EQ(model->AirplaneSelectButtonModels()[3]->AirplaneConfigId(), kThird);
    watch.Dispose();
}

// A saved current plane the table no longer has leaves the selection empty: buying must not
// make the empty id the plane the player races with.
TEST_F(HangarScreenViewModelTest, BuyingWithoutASelectedPlaneOfTheTableChangesNothing) {
    const auto gone = Plane("retired_001", "retired_phys_001");
    Own({gone}, gone);
    auto model = Make();
    EXPECT_EQ(model->SelectedAirplaneConfigId(), AirplaneConfigId());
    model->ViewportModel()->BuySelectedAirplane();
    EXPECT_EQ(state->saves, 0);
    EXPECT_EQ(inventory->CurrentAirplaneConfigId(), gone);
}

TEST_F(HangarScreenViewModelTest, BuyingAnOwnedPlaneOnlyMakesItCurrent) {
    Own({kDefault, kFirst}, kDefault);
    auto model = Make();
    model->SetSelectedAirplaneConfigId(kFirst);
    model->ViewportModel()->BuySelectedAirplane();
    EXPECT_EQ(state->saves, 1);
    // kFirst was owned already, so the list must not gain a second entry for it; the single save
    // records the new current plane.
    EXPECT_EQ(SavedOwned(), (std::vector<AirplaneConfigId>{kDefault, kFirst}));
    EXPECT_EQ(state->saved.CurrentAirplaneConfigId(), kFirst);
}

TEST_F(HangarScreenViewModelTest, APlaneWithoutAViewRowFailsItsPreviewWithTheViewportsMessage) {
    auto model = Make();
    const auto unknown = Plane("missing_view", "airplane_phys_001");
    const std::string message =
        "AirplaneConfigId view missing_view phys airplane_phys_001 not found in AirplaneConfigs";
    for (const bool viewport : {true, false}) {
        // Without clearing, the error logged in the viewport pass would still be found in the
        // button pass, which expects none.
        engine.Console().Clear();
        auto request = viewport ? model->ViewportModel()->GetAirplanePreviewAsync(unknown)
                                : model->AirplaneSelectButtonModels()[0]->GetAirplanePreviewAsync(unknown);
        ASSERT_TRUE(request.IsFaulted());
        try {
            request.GetResult();
            ADD_FAILURE() << "no failure";
        } catch (const GameException& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        EXPECT_EQ(engine.Console().Contains(Engine::LogType::Error, message), viewport)
            << "only the viewport logs it";
    }
    // The id is refused before a request goes out, so neither route leaves one behind.
    EXPECT_TRUE(requests->requests.empty());
}

TEST_F(HangarScreenViewModelTest, ThePlaneModelsHoldTheHangarsModelWeakly) {
    std::weak_ptr<HangarScreenViewModel> gone;
    std::shared_ptr<IHangarViewportViewModel> viewport;
    {
        auto model = Make();
        gone = model;
        // This pointer outlives the block, so the hangar's model can expire below only if its
        // viewport model does not own it.
        viewport = model->ViewportModel();
        EXPECT_EQ(viewport->HangarScreenViewModel(), model);
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(viewport->HangarScreenViewModel(), nullptr);
    viewport->BuySelectedAirplane();
    EXPECT_EQ(state->saves, 0);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane::HangarTesting
