#pragma once

namespace KalvoraGames::Zelvane {

// Feature toggles of the application scope; no switch is read by code yet.
class IFeatureToggleConfig {
public:
    virtual ~IFeatureToggleConfig() = default;
};

}  // namespace KalvoraGames::Zelvane
