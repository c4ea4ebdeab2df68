#pragma once

#include <memory>
#include <vector>

#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"
#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"
#include "foundation/Base/Runtime/Progress/Progress.h"

namespace KalvoraGames::Base {

// Runs the added initialisables one after another, in the order added, while the added
// receivers watch their aggregated progress (every unit weighs the same). Used once.
//
//   Initializer initializer;
//   initializer.Add(loadingScreen);      // a receiver
//   initializer.Add(audioService);       // an initialisable
//   co_await initializer.Initialize();
//
// Initialize copies the units and receivers when it starts: receivers and units added later
// take no part in that run, and the Initializer may go away while the run goes on.
class Initializer {
public:
    struct Unit {
        std::shared_ptr<IInitializable> Initializable;
        std::shared_ptr<KalvoraGames::Base::Progress> Progress;
    };

    // Appends a receiver (repeats are not checked).
    void Add(std::shared_ptr<IProgressReceiver> progressReceiver);
    // Appends a unit with a progress of its own. Throws Engine::Exception "Can't add same
    // instance of <full type name> twice." for an instance added before, and
    // Engine::ArgumentException for null.
    void Add(std::shared_ptr<IInitializable> initializable);

    // After each unit every receiver is told Report(""); at the end Report(1, ""). When a unit
    // fails the later ones are not started, every receiver is told Report(1), and the task
    // faults with Engine::Exception "Initialization process failed. For reason see inner
    // exception." holding the unit's failure as its inner exception.
    Engine::Task<> Initialize();

private:
    std::vector<std::shared_ptr<IProgressReceiver>> _progressReceivers;
    std::vector<Unit> _units;
};

}  // namespace KalvoraGames::Base
