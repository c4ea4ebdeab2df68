#pragma once

#include <string>

#include "foundation/Base/Runtime/Progress/IProgress.h"

namespace KalvoraGames::Base {

// A progress sink: values (normally 0..1) and messages. Implementations override all three
// Report forms (or bring the others in with `using`), since C++ hides overloads.
class IProgressReceiver : public virtual IProgress<float> {
public:
    using IProgress<float>::Report;
    virtual void Report(const std::string& message) = 0;
    virtual void Report(float value, const std::string& message) = 0;
};

}  // namespace KalvoraGames::Base
