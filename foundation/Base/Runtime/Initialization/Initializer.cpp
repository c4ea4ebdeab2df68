/*
 * Runs start-up units strictly in sequence in one coroutine and joins their separate progress for
 * the receivers. Each unit writes into the Progress paired with it by Add, and an
 * AggregatedProgress over those objects serves the receivers. Success and failure both finish with
 * a report of 1 and the disposal of the aggregate; failure then throws with the cause inside.
 */
#include "foundation/Base/Runtime/Initialization/Initializer.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"
#include "foundation/Base/Runtime/Progress/AggregatedProgress.h"

namespace KalvoraGames::Base {

void Initializer::Add(std::shared_ptr<IProgressReceiver> progressReceiver) {
    _progressReceivers.push_back(std::move(progressReceiver));
}

void Initializer::Add(std::shared_ptr<IInitializable> initializable) {
    if (!initializable) {
        throw Engine::ArgumentException("Initializer::Add: initializable is null.");
    }
    // Compares identity, not type, so two instances of one class are both accepted.
    for (const Unit& unit : _units) {
        if (unit.Initializable == initializable) {
            throw Engine::Exception("Can't add same instance of " + Engine::RuntimeTypeName(*initializable) +
                                    " twice.");
        }
    }
    _units.push_back(Unit{std::move(initializable), std::make_shared<KalvoraGames::Base::Progress>()});
}

Engine::Task<> Initializer::Initialize() {
    // Everything the run needs is copied before the first wait (see the header).
    std::vector<Unit> units = _units;
    std::vector<std::shared_ptr<IProgressReceiver>> receivers;
    for (const auto& receiver : _progressReceivers) {
        // Add accepts a null receiver; dropping it here lets the loops below dereference without a
        // test.
        if (receiver) {
            receivers.push_back(receiver);
        }
    }

    std::vector<std::shared_ptr<IProgressSender>> parts;
    parts.reserve(units.size());
    for (const Unit& unit : units) {
        parts.push_back(unit.Progress);
    }
    AggregatedProgress aggregate(std::move(parts));
    aggregate.AddListeners(receivers);

    for (const Unit& unit : units) {
        // Holds the exception beyond the catch block, so that it can be passed on inside the new
        // one.
        std::exception_ptr failure;
        try {
            co_await unit.Initializable->Initialize(unit.Progress);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            for (const auto& receiver : receivers) {
                receiver->Report(1.0f);
            }
            aggregate.Dispose();
            throw Engine::Exception("Initialization process failed. For reason see inner exception.",
                                    failure);
        }
        for (const auto& receiver : receivers) {
            receiver->Report(std::string());
        }
    }

    // With no units the loop above does nothing, and receivers still get this final report.
    for (const auto& receiver : receivers) {
        receiver->Report(1.0f, std::string());
    }
    aggregate.Dispose();
}

}  // namespace KalvoraGames::Base
