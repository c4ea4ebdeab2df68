// A funnel's reported steps as the analytics read them back: a JSON record kept as a string in
// the preferences ({"steps":[...]}). An unreadable record is warned about and the funnel starts
// empty; reading documents no error.
#include <string>

#include "analytics/Implementation/Funnel/FunnelStepsStorage.h"
#include "engine/Storage/Prefs.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using KalvoraGames::AnalyticService::FunnelStepsStorage;
    Fuzzing::FuzzEngine::Get().FreshDataFolder();
    Engine::Prefs::SetString(FunnelStepsStorage::Key("level"), Fuzzing::Text(data, size));
    FunnelStepsStorage storage("level");
    storage.AddStep("01_01_start");
    return 0;
}
