/*
 * Runs a program as a child process and watches it by polling. The child's two output streams go
 * to files in a temporary folder, so they can be read at any moment and the child never blocks on
 * a full pipe. The process id doubles as the state: positive while the child has not been reaped,
 * -1 afterwards. Waiting reaps it, while the running check only looks.
 */
#include "tests/support/ProgramProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

// A file that cannot be opened reads as empty text, which covers the moment before the child has
// created its output files.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only async-signal-safe calls between fork and exec: everything is prepared before the fork.
[[noreturn]] void StartChild(const char* out, const char* err, char* const* argv, char* const* envp) {
    const int outFd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0) {
        ::_exit(127);
    }
    ::execve(argv[0], argv, envp);
    ::_exit(127);
}

// The test's environment, with the leak check of a sanitizer build left out: these tests look
// at what the program does as a user sees it (output, exit code, files); leaks at exit are the
// in-process tests' concern and would change the exit code and the error output.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables;
    // Used as it stands when the environment has no such variable.
    std::string asan = "ASAN_OPTIONS=detect_leaks=0";
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (text.rfind("ASAN_OPTIONS=", 0) == 0) {
            // Appended at the end because the later of two equal options wins:
            // ASAN_OPTIONS=halt_on_error=0 becomes ASAN_OPTIONS=halt_on_error=0:detect_leaks=0.
            asan = text + ":detect_leaks=0";
        } else {
            variables.push_back(text);
        }
    }
    variables.push_back(asan);
    return variables;
}

}  // namespace

std::string ProgramProcess::Path() {
    return ZELVANE_PROGRAM;
}

ProgramProcess::ProgramProcess(const std::vector<std::string>& arguments) {
    // A writable array, because mkdtemp puts the real name in place of the X characters.
    char pattern[] = "/tmp/zelvane-program-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot make a folder for the program's output");
    }
    _folder = pattern;
    const std::string out = _folder + "/out";
    const std::string err = _folder + "/err";
    std::vector<std::string> words{Path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers refer into the strings of the list above, which must not change or go away
    // before the fork. The closing null marks the end for execve.
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = ChildEnvironment();
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    _pid = ::fork();
    if (_pid < 0) {
        throw std::runtime_error("cannot start " + Path());
    }
    // The child never returns from this call. A program that cannot be executed therefore shows up
    // as exit code 127 when waited for, not as an exception here.
    if (_pid == 0) {
        StartChild(out.c_str(), err.c_str(), argv.data(), envp.data());
    }
}

ProgramProcess::~ProgramProcess() {
    // Skipped once the child is reaped: its id may by then belong to another process, and kill
    // with -1 would reach every process the test may signal.
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

ProgramProcess::Result ProgramProcess::Run(const std::vector<std::string>& arguments, double seconds) {
    ProgramProcess program(arguments);
    // The result holds its own copies of the output, so it outlives the folder, which goes with
    // the local object.
    return program.Wait(seconds);
}

void ProgramProcess::Signal(int signal) {
    if (_pid > 0) {
        ::kill(_pid, signal);
    }
}

bool ProgramProcess::Running() const {
    if (_pid <= 0) {
        return false;
    }
    // Looks without reaping, so that Wait still reads how it ended.
    siginfo_t info{};
    // A call that succeeds but leaves the process id at zero means the child has not ended yet;
    // that is why the structure is zeroed first.
    return ::waitid(P_PID, static_cast<id_t>(_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

std::string ProgramProcess::Output() const {
    return ReadFile(_folder + "/out");
}

bool ProgramProcess::WaitForOutput(const std::string& text, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Output().find(text) != std::string::npos) {
            return true;
        }
        if (!Running()) {
            // Reads once more, since the program may have written the text between the read above
            // and its end.
            return Output().find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

ProgramProcess::Result ProgramProcess::Wait(double seconds) {
    Result result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (_pid > 0) {
        const pid_t done = ::waitpid(_pid, &status, WNOHANG);
        if (done == _pid) {
            _pid = -1;
            break;
        }
        // Checked after the poll, so a program that has already ended is not reported as timed
        // out, even with a limit of zero.
        if (std::chrono::steady_clock::now() >= deadline) {
            result.timedOut = true;
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
            // The blocking wait has reaped the killed child, so the destructor must not touch the
            // id again.
            _pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) {
        result.exited = true;
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // After a time-out this is normally SIGKILL from the kill above, so the time-out flag is
        // what tells it from an outside kill.
        result.signal = WTERMSIG(status);
    }
    result.out = ReadFile(_folder + "/out");
    result.err = ReadFile(_folder + "/err");
    return result;
}

}  // namespace Testing
