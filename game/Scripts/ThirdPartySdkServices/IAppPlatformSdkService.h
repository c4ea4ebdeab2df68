#pragma once

#include "foundation/Base/Runtime/Initialization/IInitializable.h"

namespace KalvoraGames::Zelvane {

// Starts the app-platform SDK during start-up.
class IAppPlatformSdkService : public virtual Base::IInitializable {
public:
    virtual bool IsInitialized() const = 0;
};

}  // namespace KalvoraGames::Zelvane
