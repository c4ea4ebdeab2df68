/*
 * Passes start-up progress on to the screen's widgets. Each widget reference is resolved at the
 * moment of a report, so a screen without a slider or one of the texts still updates the others.
 */
#include "framework/bootstrap/DefaultLoadingScreen.h"

#include <fmt/format.h>

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Bootstrap {

std::string DefaultLoadingScreen::FormatValue(float value) {
    // The shortest text that reads back as the same float, in the locale-free form.
    return fmt::format("{}", value);
}

void DefaultLoadingScreen::Report(float value) {
    if (auto* bar = slider.Get()) {
        bar->SetValue(value);
    }
    if (auto* text = percentsText.Get()) {
        text->SetText(FormatValue(value));
    }
}

void DefaultLoadingScreen::Report(const std::string& message) {
    if (auto* text = messageText.Get()) {
        text->SetText("Message: " + message);
    }
}

void DefaultLoadingScreen::Report(float value, const std::string& message) {
    Report(message);
    Report(value);
}

Engine::Task<> DefaultLoadingScreen::Open() {
    // The object is switched on within the call, so the task handed back is already complete.
    sceneObject().SetActive(true);
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> DefaultLoadingScreen::Close() {
    // Only deactivates: the object and its last texts remain, so Open can show it again.
    sceneObject().SetActive(false);
    return Engine::Task<>::CompletedTask();
}

void DefaultLoadingScreen::Visit(Engine::FieldVisitor& visitor) {
    visitor("percentsText", percentsText);
    visitor("messageText", messageText);
    visitor("slider", slider);
}

}  // namespace KalvoraGames::Bootstrap

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Bootstrap::DefaultLoadingScreen)
