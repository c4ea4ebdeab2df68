#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

// The built `zelvane` program, run as a user runs it: in its own process, with the test's
// environment (ZELVANE_CONTENT included), its output collected in files of a temporary
// folder so that it can be read while the program runs. A program still running when the
// object goes is killed.
class ProgramProcess {
public:
    struct Result {
        bool exited = false;  // ended by exit (else by a signal, or still running at a time-out)
        int exitCode = -1;
        int signal = 0;  // the signal that ended it
        bool timedOut = false;
        std::string out;
        std::string err;
    };

    // The program the tests were built with.
    static std::string Path();

    explicit ProgramProcess(const std::vector<std::string>& arguments);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Starts, waits at most `seconds` (then kills it and says so) and collects the output.
    static Result Run(const std::vector<std::string>& arguments, double seconds = 120.0);

    pid_t Pid() const noexcept { return _pid; }
    void Signal(int signal);
    // Waits until the program's standard output holds `text` (true), or it ends or `seconds`
    // pass (false).
    bool WaitForOutput(const std::string& text, double seconds);
    // Waits for the end (killing it after `seconds`) and collects the output.
    Result Wait(double seconds = 120.0);
    std::string Output() const;
    bool Running() const;

private:
    std::string _folder;
    pid_t _pid = -1;
};

}  // namespace Testing
