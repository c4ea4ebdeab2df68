#pragma once

#include "engine/Events/EventHandle.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"

namespace KalvoraGames::Zelvane {

// The planes the player owns and the one chosen for racing; every change is saved at once.
class IInventoryService : public virtual Base::IInitializable {
public:
    // Raised with the new current plane, after it has been saved.
    virtual Engine::EventHandle<const AirplaneConfigId&>& OnCurrentAirplaneChanged() = 0;
    virtual const AirplaneConfigId& CurrentAirplaneConfigId() const = 0;
    // Chooses an owned plane; the current plane or one not owned changes nothing.
    virtual void SetCurrentAirplaneConfigId(const AirplaneConfigId& id) = 0;
    // Adds a plane not owned yet; the current plane stays.
    virtual void AddAirplane(const AirplaneConfigId& id) = 0;
    virtual bool ContainsAirplane(const AirplaneConfigId& id) const = 0;
};

}  // namespace KalvoraGames::Zelvane
