/*
 * Sets up a UI service for each test and exposes what it does through a shared call record, a log
 * of state changes and the order of the canvases. A test acts on the service, then calls Take to
 * get just the calls made since the previous Take.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/RecordingUIFactories.h"
#include "tests/support/RecordingUIWidgets.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UIRootFixture.h"
#include "ui-service/Runtime/Core/UIReference.h"
#include "ui-service/Runtime/Implementation/UIService.h"

namespace Testing {

// A UI service over the authored UI root, the recording factories and pool warmer.
struct UIServiceFixture : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the holder comes out of root, and
    // the service takes the holder and the factories, so moving one above what it uses would read
    // an unbuilt member.
    TestEngine engine;
    std::shared_ptr<Engine::SceneObject> root = BuildUIRoot();
    KalvoraGames::UISystem::UICanvasHolder& holder = CanvasHolderOf(*root);
    std::shared_ptr<RecordingViewLayoutFactory> layouts = std::make_shared<RecordingViewLayoutFactory>();
    std::shared_ptr<RecordingViewModelFactory> viewModels = std::make_shared<RecordingViewModelFactory>();
    std::shared_ptr<RecordingPoolWarmer> poolWarmer = std::make_shared<RecordingPoolWarmer>();
    std::shared_ptr<KalvoraGames::UISystem::UIService> service =
        std::make_shared<KalvoraGames::UISystem::UIService>(layouts, viewModels, poolWarmer, holder);

    // The record is global, so this drops entries left by an earlier test and those made while the
    // members above were built.
    UIServiceFixture() { UICalls().clear(); }

    // A recorder of state changes, named.
    struct StateLog {
        std::vector<std::string> entries;
        void OnChanged(const KalvoraGames::UISystem::IUIWidget::StateChangedArgs& args) {
            entries.push_back(std::string(ToString(args.PreviousState())) + ">" + ToString(args.CurrentState()));
        }
        // The handler is bound to this object, so the log must stay in place while a widget can
        // still call it.
        KalvoraGames::UISystem::IUIWidget::StateChangedHandler Handler() {
            return KalvoraGames::UISystem::IUIWidget::StateChangedHandler::From<&StateLog::OnChanged>(*this);
        }
    };

    // Calls recorded since the last Take.
    std::vector<std::string> Take() {
        auto calls = UICalls();
        UICalls().clear();
        return calls;
    }
    Engine::Transform& Layer(KalvoraGames::UISystem::UICanvas* canvas) { return canvas->transform(); }
    int FaderIndex() { return holder.BackgroundFader()->transform().GetSiblingIndex(); }
};

}  // namespace Testing
