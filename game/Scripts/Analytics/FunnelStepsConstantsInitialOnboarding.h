#pragma once

// Generated from content/analytics/AnalyticsDefinitions.zip by `analytics_tool`; do not edit.

// clang-format off
struct FunnelStepsConstantsInitialOnboarding {
    static constexpr const char* D0001Install = "00_01_install";
    static constexpr const char* D0002LaunchscreenLoadingStart = "00_02_launchscreen_loading_start";
    static constexpr const char* D0003LaunchscreenLoadingEnd = "00_03_launchscreen_loading_end";
    static constexpr const char* D0004CoreCollectLoadingStart = "00_04_core_collect_loading_start";
    static constexpr const char* D0005CoreCollectLoadingEnd = "00_05_core_collect_loading_end";
    static constexpr const char* D0101Level1Start = "01_01_level1_start";
    static constexpr const char* D0102ClickStartRace = "01_02_click_start_race";
    static constexpr const char* D0103Screw1 = "01_03_screw_1";
    static constexpr const char* D0104Screw2 = "01_04_screw_2";
    static constexpr const char* D0105Screw4 = "01_05_screw_4";
    static constexpr const char* D0106Screw5 = "01_06_screw_5";
    static constexpr const char* D0107Screw8 = "01_07_screw_8";
    static constexpr const char* D0108Screw11 = "01_08_screw_11";
    static constexpr const char* D0109CrushPlane = "01_09_crush_plane";
    static constexpr const char* D0110Level1Complete = "01_10_level1_complete";
    static constexpr const char* D0111ClickNextButton = "01_11_click_next_button";
    static constexpr const char* D0201Level2Start = "02_01_level2_start";
    static constexpr const char* D0202ClickStartRace = "02_02_click_start_race";
    static constexpr const char* D0203CragRight = "02_03_crag_right";
    static constexpr const char* D0204Screw = "02_04_screw";
    static constexpr const char* D0205CragLeft = "02_05_crag_left";
    static constexpr const char* D0206CragArch = "02_06_crag_arch";
    static constexpr const char* D0207Screw = "02_07_screw";
    static constexpr const char* D0208Level2Complete = "02_08_level2_complete";
    static constexpr const char* D0209ClickNextButton = "02_09_click_next_button";
    static constexpr const char* D0301Level3Start = "03_01_level3_start";
    static constexpr const char* D0302ClickStartRace = "03_02_click_start_race";
    static constexpr const char* D0303Level3Complete = "03_03_level3_complete";
};
// clang-format on
