#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/Configuration/ParametersAttribute.h"
#include "analytics/Core/IAnalyticsParametersProvider.h"
#include "analytics/Core/OrderedMap.h"

namespace KalvoraGames::AnalyticService {

// Facts about the device and the running game, read at send time from the engine's
// platform layer. Two texts are cached process-wide by Initialize: the operating-system
// family's name and the quality level's name (null before; ResetCache clears them).
// Sizes are in megabytes; free storage in mebibytes.
class DeviceInfoProvider final : public IAnalyticsParametersProvider {
public:
    DeviceInfoProvider();

    // The 14 ids, in table order.
    std::vector<std::string> ParametersId() const override;
    // Throws AnalyticsServiceException "Parameters provider DeviceInfoProvider, not contains
    // value for key: <key>" for an id it does not serve.
    ParameterValue GetValue(const std::string& key) override;
    void Initialize() override;

    static ParametersAttribute Attribute();
    static void ResetCache();

private:
    OrderedMap<std::string, std::function<ParameterValue()>> _parameters;

    static inline std::optional<std::string> _deviceOsName;
    static inline std::optional<std::string> _gameQualitySettings;
};

}  // namespace KalvoraGames::AnalyticService
