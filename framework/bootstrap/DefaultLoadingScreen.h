#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/bootstrap/BaseLoadingScreen.h"

namespace KalvoraGames::Bootstrap {

// The stock loading screen: a slider and a text show the progress value as given (the raw
// 0..1 value, "0.25"; no clamping, rounding or percent), a second text the last message as
// "Message: <message>". Opening and closing (de)activate the screen's object at once.
class DefaultLoadingScreen : public BaseLoadingScreen {
public:
    void Report(float value) override;
    void Report(const std::string& message) override;
    // The message first, then the value.
    void Report(float value, const std::string& message) override;
    Engine::Task<> Open() override;
    Engine::Task<> Close() override;

    void Visit(Engine::FieldVisitor& visitor) override;

    // The general number form of a progress value: "0", "0.25", "1".
    static std::string FormatValue(float value);

private:
    Engine::Ref<Engine::Text> percentsText;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Slider> slider;
};

}  // namespace KalvoraGames::Bootstrap
