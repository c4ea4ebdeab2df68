#pragma once

#include "foundation/Base/Runtime/Initialization/IInitializable.h"

namespace KalvoraGames::Zelvane {

// Starts the social SDK during start-up.
class ISocialSdkService : public virtual Base::IInitializable {
public:
    using Base::IInitializable::Initialize;
    virtual void Initialize() = 0;
};

}  // namespace KalvoraGames::Zelvane
