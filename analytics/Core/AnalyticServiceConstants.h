#pragma once

#include <string>

namespace KalvoraGames::AnalyticService {

// The package's fixed names, and the three funnel parameter names in use: set from the
// settings by the analytics service's constructor, read by the funnel checks and by
// SendFunnelEvent. ResetToDefaults restores the start values (tests).
class AnalyticServiceConstants {
public:
    static constexpr const char* FunnelEventPrefix = "funnel_event_pass_mark";
    static constexpr const char* DefaultFunnelStepParameter = "step_id";
    static constexpr const char* DefaultFunnelParameter = "funnel_id";
    static constexpr const char* DefaultFunnelIndexParameter = "index";

    static inline std::string FunnelIndexParameter = DefaultFunnelIndexParameter;
    static inline std::string FunnelStepParameter = DefaultFunnelStepParameter;
    static inline std::string FunnelParameter = DefaultFunnelParameter;

    static void ResetToDefaults() {
        FunnelIndexParameter = DefaultFunnelIndexParameter;
        FunnelStepParameter = DefaultFunnelStepParameter;
        FunnelParameter = DefaultFunnelParameter;
    }
};

}  // namespace KalvoraGames::AnalyticService
