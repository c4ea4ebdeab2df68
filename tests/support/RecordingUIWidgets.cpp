/*
 * Holds the one call list that the recording classes write to, and registers the layouts and
 * widgets with the component registry and the UI framework.
 */
#include "tests/support/RecordingUIWidgets.h"

#include "engine/Serialization/ComponentRegistry.h"

namespace Testing {

std::vector<std::string>& UICalls() {
    // Created on first use and kept until the process ends, so entries stay from test to test
    // unless the list is cleared.
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace Testing

ZELVANE_REGISTER_COMPONENT(Testing::RecordingLayout)
ZELVANE_REGISTER_COMPONENT(Testing::RecordingChildLayout)
ZELVANE_REGISTER_COMPONENT(Testing::OtherLayout)
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(Testing::RecordingLayout, Testing::RecordingEmbeddedWidget,
                                    Testing::RecordingViewModel);
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(Testing::RecordingChildLayout, Testing::RecordingEmbeddedWidget,
                                    Testing::RecordingViewModel);
ZELVANE_UI_REGISTER_WIDGET(Testing::RecordingScreen);
ZELVANE_UI_REGISTER_WIDGET(Testing::RecordingDialogue);
ZELVANE_UI_REGISTER_WIDGET(Testing::RecordingTooltip);
