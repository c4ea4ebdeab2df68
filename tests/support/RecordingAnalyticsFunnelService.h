#pragma once

#include <string>
#include <vector>

#include "game/Scripts/Analytics/IAnalyticsFunnelService.h"

namespace Testing {

// Keeps every funnel step sent, in order.
class RecordingAnalyticsFunnelService final : public KalvoraGames::Zelvane::IAnalyticsFunnelService {
public:
    void SendEvent(const std::string& stepId) override { Steps.push_back(stepId); }

    std::vector<std::string> Steps;
};

}  // namespace Testing
