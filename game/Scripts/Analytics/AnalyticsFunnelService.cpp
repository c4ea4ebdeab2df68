/*
 * Turns moments of play into onboarding funnel events. The level-dependent senders ask the level
 * service which level is being played, pick that level's step and pass it to SendEvent, which
 * looks up the step's index, writes both into one shared parameter map and sends it. Race progress
 * takes a longer path: ProgressStep maps the level and progress to a step, and a list of steps
 * already handed over stops repeats. The constructor must fill the index table and the map's keys
 * before any send.
 */
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "game/Scripts/Analytics/EventsIds.h"
#include "game/Scripts/Analytics/FunnelStepsConstantsInitialOnboarding.h"
#include "game/Scripts/Analytics/FunnelsIds.h"
#include "game/Scripts/Analytics/SafeAnalyticsSend.h"

namespace KalvoraGames::Zelvane {

namespace {

using Steps = FunnelStepsConstantsInitialOnboarding;

// The steps in funnel order; a step's index is 1000 times its place.
constexpr const char* kSteps[] = {Steps::D0001Install,
                                  Steps::D0002LaunchscreenLoadingStart,
                                  Steps::D0003LaunchscreenLoadingEnd,
                                  Steps::D0004CoreCollectLoadingStart,
                                  Steps::D0005CoreCollectLoadingEnd,
                                  Steps::D0101Level1Start,
                                  Steps::D0102ClickStartRace,
                                  Steps::D0103Screw1,
                                  Steps::D0104Screw2,
                                  Steps::D0105Screw4,
                                  Steps::D0106Screw5,
                                  Steps::D0107Screw8,
                                  Steps::D0108Screw11,
                                  Steps::D0109CrushPlane,
                                  Steps::D0110Level1Complete,
                                  Steps::D0111ClickNextButton,
                                  Steps::D0201Level2Start,
                                  Steps::D0202ClickStartRace,
                                  Steps::D0203CragRight,
                                  Steps::D0204Screw,
                                  Steps::D0205CragLeft,
                                  Steps::D0206CragArch,
                                  Steps::D0207Screw,
                                  Steps::D0208Level2Complete,
                                  Steps::D0209ClickNextButton,
                                  Steps::D0301Level3Start,
                                  Steps::D0302ClickStartRace,
                                  Steps::D0303Level3Complete};

}  // namespace

AnalyticsFunnelService::AnalyticsFunnelService(
    std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
    std::shared_ptr<ILevelService> levelService)
    : _analyticsService(std::move(analyticsService)), _levelService(std::move(levelService)) {
    // Adding before use makes the first step 1000 rather than 0. The order of kSteps therefore
    // decides what is reported: D0101Level1Start, in sixth place, gets 6000, and inserting a step
    // shifts every index after it.
    int index = 0;
    for (const char* step : kSteps) {
        _stepIndexes.emplace(step, index += 1000);
    }
    // The funnel id stays the same for the life of the service. The other two entries are
    // placeholders that create the keys, because SendEvent dereferences the result of looking up
    // "step_id" without a null check.
    _values.Add("funnel_id", FunnelsIds::InitialOnboarding);
    _values.Add("step_id", "");
    _values.Add("index", 0);
    _progressStepsSent.reserve(std::size(kSteps));
}

void AnalyticsFunnelService::SendEvent(const std::string& stepId) {
    // The lookup comes first, so an unknown step throws before the shared map is touched and
    // nothing is sent.
    const int index = _stepIndexes.at(stepId);
    _values.Find("step_id")->SetText(stepId);
    _values.Set("index", index);
    SafeAnalyticsSend(*_analyticsService, EventsIds::Funnel, _values);
}

void AnalyticsFunnelService::SendInitEvents() {
    SendEvent(Steps::D0001Install);
    SendEvent(Steps::D0002LaunchscreenLoadingStart);
}

void AnalyticsFunnelService::SendLevelStartEvent() {
    SendForLevel(Steps::D0101Level1Start, Steps::D0201Level2Start, Steps::D0301Level3Start);
}

void AnalyticsFunnelService::SendClickStartRaceEvent() {
    SendForLevel(Steps::D0102ClickStartRace, Steps::D0202ClickStartRace, Steps::D0302ClickStartRace);
}

void AnalyticsFunnelService::SendLevelCompleteEvent() {
    SendForLevel(Steps::D0110Level1Complete, Steps::D0208Level2Complete, Steps::D0303Level3Complete);
}

void AnalyticsFunnelService::SendEventPressNextButton() {
    // Level 3 has no next-button step; the null makes SendForLevel send nothing there.
    SendForLevel(Steps::D0111ClickNextButton, Steps::D0209ClickNextButton, nullptr);
}

void AnalyticsFunnelService::SendForLevel(const char* level1, const char* level2, const char* level3) {
    const char* steps[] = {level1, level2, level3};
    // Levels count from 1 and the array from 0, so level 2 reads steps[1]. The range test runs
    // before the array is indexed, which keeps level 0 or level 4 from reading outside it.
    const int level = _levelService->PassThroughLevelIndex();
    if (level >= 1 && level <= 3 && steps[level - 1]) {
        SendEvent(steps[level - 1]);
    }
}

void AnalyticsFunnelService::SendLevelProgressEvent(float progress) {
    const char* step = ProgressStep(_levelService->PassThroughLevelIndex(), progress);
    // Progress stays inside one band for many calls, so a step already in the list is dropped. The
    // comparison is by text, not by pointer, so it holds even if equal constants have different
    // addresses.
    if (step == nullptr || std::ranges::any_of(_progressStepsSent, [step](const char* sent) {
            return std::strcmp(sent, step) == 0;
        })) {
        return;
    }
    // Recorded before the send, so a step whose send fails is not tried again on the next call.
    _progressStepsSent.push_back(step);
    SendEvent(step);
}

// Each level divides the track into its own progress bands. On level 1, a progress of 0.15 gives
// D0103Screw1 and 0.5 gives D0107Screw8; on level 2, 0.5 gives D0205CragLeft. Progress before a
// level's first band gives null, as does any level other than 1 and 2.
const char* AnalyticsFunnelService::ProgressStep(int level, float p) {
    if (level == 1) {
        if (p > 0.12f && p < 0.21f)
            return Steps::D0103Screw1;
        if (p > 0.21f && p < 0.33f)
            return Steps::D0104Screw2;
        if (p > 0.33f && p < 0.42f)
            return Steps::D0105Screw4;
        if (p >= 0.42f && p < 0.67f)
            return Steps::D0107Screw8;
        if (p >= 0.67f && p <= 0.88f)
            return Steps::D0106Screw5;
        if (p > 0.88f)
            return Steps::D0108Screw11;
    } else if (level == 2) {
        if (p > 0.15f && p < 0.31f)
            return Steps::D0203CragRight;
        if (p > 0.31f && p < 0.45f)
            return Steps::D0204Screw;
        if (p > 0.45f && p < 0.6f)
            return Steps::D0205CragLeft;
        if (p > 0.6f && p < 0.9f)
            return Steps::D0206CragArch;
        if (p > 0.9f)
            return Steps::D0207Screw;
    }
    return nullptr;
}

}  // namespace KalvoraGames::Zelvane
