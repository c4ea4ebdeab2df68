#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analytics/Configuration/AnalyticServiceSettings.h"
#include "analytics/Core/IEventProfile.h"
#include "analytics/Core/IFunnelProfile.h"

namespace KalvoraGames::AnalyticService {

// The source of the authored definitions.
class IEventsContainer {
public:
    virtual ~IEventsContainer() = default;

    virtual std::vector<std::shared_ptr<IEventProfile>> EventProfiles() const = 0;
    virtual std::vector<std::shared_ptr<IFunnelProfile>> FunnelProfiles() const = 0;
    // None when the container gives no settings (the service then uses the defaults).
    virtual std::optional<AnalyticServiceSettings> Settings() const = 0;
};

}  // namespace KalvoraGames::AnalyticService
