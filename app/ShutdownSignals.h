#pragma once

#include <csignal>

namespace App {

// SIGINT and SIGTERM as a request to quit: while an instance lives, either signal only
// records itself, and the host's frame loop sees Requested() and quits the game the normal
// way (quit notifications, pending saves written). The previous handlers come back when the
// instance goes. One instance at a time.
class ShutdownSignals {
public:
    ShutdownSignals();
    ~ShutdownSignals();
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

    // The signal received (SIGINT or SIGTERM), or 0.
    static int Requested();
    // "SIGINT", "SIGTERM", or the number.
    static const char* Name(int signal);

private:
    struct sigaction _previousInterrupt {};
    struct sigaction _previousTerminate {};
};

}  // namespace App
