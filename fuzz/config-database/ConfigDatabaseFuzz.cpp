// The configuration database as the game loads it, checked against the game's 13 tables.
// Clean failure: the store's documented false (the refusal is logged), which means
// ConfigTableException inside.
#include <string>

#include "engine/ConfigTables/ConfigStore.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "game/Scripts/Config/ConfigSchemas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::FuzzEngine::Get();
    static const auto schemas = ConfigTables::ConfigSchemas::All();
    Engine::ConfigStore::LoadText(Fuzzing::Text(data, size), "database.json", schemas);
    return 0;
}
