#pragma once

// Generated from content/analytics/AnalyticsDefinitions.zip by `analytics_tool`; do not edit.

// clang-format off
struct EventsIds {
    static constexpr const char* BaseEvent = "BaseEvent";
    static constexpr const char* SessionStart = "SessionStart";
    static constexpr const char* SessionEnd = "SessionEnd";
    static constexpr const char* UserStatus = "UserStatus";
    static constexpr const char* LevelStart = "LevelStart";
    static constexpr const char* LevelEnd = "LevelEnd";
    static constexpr const char* LevelTechPerformance = "LevelTechPerformance";
    static constexpr const char* LevelLoadingStart = "LevelLoadingStart";
    static constexpr const char* LevelLoadingEnd = "LevelLoadingEnd";
    static constexpr const char* Funnel = "Funnel";
    static constexpr const char* RaceEndScreen = "RaceEndScreen";
};
// clang-format on
