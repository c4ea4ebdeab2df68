/*
 * Passes one bot's plane id and input ranges through a field visitor, with the two ids nested in
 * an object of their own by a small adapter.
 */
#include "game/Scripts/Airplane/Bots/BotConfig.h"

namespace KalvoraGames::Zelvane {

namespace {

// The plane id as authored: {"ViewId": "...", "PhysId": "..."}.
struct AirplaneConfigIdFields {
    KalvoraGames::Zelvane::AirplaneConfigId& id;

    void Visit(Engine::FieldVisitor& v) {
        v("ViewId", id.ViewId.Id);
        v("PhysId", id.PhysId.Id);
    }
};

}  // namespace

void BotConfig::Visit(Engine::FieldVisitor& v) {
    // The adapter holds a reference, so values the visitor sets land directly in the member.
    AirplaneConfigIdFields id{AirplaneConfigId};
    v("AirplaneConfigId", id);
    v("YawMinMax", YawMinMax);
    v("AccelerationMinMax", AccelerationMinMax);
}

}  // namespace KalvoraGames::Zelvane
