/*
 * Records SIGINT or SIGTERM in one process-wide variable for polling, between the constructor,
 * which installs the handler, and the destructor, which restores the previous ones.
 */
#include "app/ShutdownSignals.h"

namespace App {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void Record(int signal) {
    received = signal;
}

}  // namespace

ShutdownSignals::ShutdownSignals() {
    // Cleared before the handlers go in, so a signal arriving right after them is not wiped out.
    received = 0;
    struct sigaction action {};
    action.sa_handler = &Record;
    sigemptyset(&action.sa_mask);
    // A save being written when the signal comes goes on as if nothing happened.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &_previousInterrupt);
    sigaction(SIGTERM, &action, &_previousTerminate);
}

ShutdownSignals::~ShutdownSignals() {
    sigaction(SIGINT, &_previousInterrupt, nullptr);
    sigaction(SIGTERM, &_previousTerminate, nullptr);
}

int ShutdownSignals::Requested() {
    return received;
}

const char* ShutdownSignals::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace App
