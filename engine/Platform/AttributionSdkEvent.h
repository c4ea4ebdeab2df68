#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One event for the attribution SDK: its event token and callback parameters in order.
class AttributionSdkEvent {
public:
    explicit AttributionSdkEvent(std::string eventToken) : eventToken(std::move(eventToken)) {}

    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }

    std::string eventToken;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

}  // namespace Engine
