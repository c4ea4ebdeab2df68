// A configuration asset as the game reads it, into each of the game's configuration types.
// Clean failure: SerializationException naming the file and the field.
#include <string>

#include "engine/Assets/ConfigAsset.h"
#include "engine/Serialization/JsonText.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundsConfig.h"
#include "game/Scripts/Game/GameplayCamera/GameplayCameraConfig.h"
#include "game/Scripts/Input/GameplayInputConfig.h"

namespace {

template <class T>
void ReadAs(const Engine::ConfigAsset& asset) {
    try {
        asset.Read<T>();
    } catch (const Engine::SerializationException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::FuzzEngine::Get();
    try {
        Engine::ConfigAsset asset("Fuzz", "config.json",
                                  Engine::JsonText::Parse(Fuzzing::Text(data, size), "config.json"));
        ReadAs<KalvoraGames::Zelvane::BotsConfig>(asset);
        ReadAs<KalvoraGames::Zelvane::AirplaneSoundsConfig>(asset);
        ReadAs<KalvoraGames::Zelvane::GameplayCameraConfig>(asset);
        ReadAs<KalvoraGames::Zelvane::GameplayInputConfig>(asset);
    } catch (const Engine::SerializationException&) {
    }
    return 0;
}
