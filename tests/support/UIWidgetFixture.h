/*
 * Constructs single widgets for tests, filling in what the caller leaves out, and starts each test
 * with an empty global call record. A widget is default-constructed first and then given its
 * context through Construct.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/FakeInputProvider.h"
#include "tests/support/RecordingUIWidgets.h"
#include "tests/support/TestEngine.h"
#include "ui-service/Runtime/Core/UIReference.h"
#include "ui-service/Runtime/Core/WidgetCreationContext.h"

namespace Testing {

// A widget constructed by hand, without a service: its own reference, the fake input
// provider, the given layout, view model and options (the kind's defaults when none).
struct UIWidgetFixture : ::testing::Test {
    TestEngine engine;
    FakeInputProvider input;

    UIWidgetFixture() { UICalls().clear(); }

    template <class TWidget>
    std::shared_ptr<TWidget> Make(KalvoraGames::UISystem::UIViewLayout& layout,
                                  std::shared_ptr<KalvoraGames::UISystem::UIBehaviourOptions> options = nullptr,
                                  std::shared_ptr<KalvoraGames::MVVM::IViewModel> viewModel = nullptr,
                                  std::shared_ptr<KalvoraGames::UISystem::IUIWidget> parent = nullptr) {
        using namespace KalvoraGames::UISystem;
        auto widget = std::make_shared<TWidget>();
        // Calls go through the interface, so a widget type may keep its overrides non-public; the
        // pointer shares ownership with the one returned.
        std::shared_ptr<IUIWidget> asWidget = widget;
        if (!viewModel) {
            viewModel = std::make_shared<RecordingViewModel>();
        }
        if (!options) {
            options = asWidget->DefaultOptions();
        }
        // The input provider and the layout are passed by address, so the fixture and the caller's
        // layout have to outlive the widget's use of them.
        asWidget->Construct(WidgetCreationContext(std::make_shared<UIReference>(asWidget), nullptr, &input,
                                                  std::move(options), &layout, std::move(viewModel), nullptr,
                                                  std::move(parent)));
        return widget;
    }
};

}  // namespace Testing
