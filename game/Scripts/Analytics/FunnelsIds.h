#pragma once

// Generated from content/analytics/AnalyticsDefinitions.zip by `analytics_tool`; do not edit.

// clang-format off
struct FunnelsIds {
    static constexpr const char* InitialOnboarding = "initial_onboarding";
};
// clang-format on
