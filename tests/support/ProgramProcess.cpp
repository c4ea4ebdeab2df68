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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only async-signal-safe calls between fork and exec: everything is prepared before the fork.
[[noreturn]] void StartChild(const char* out, const char* err, char* const* argv) {
    const int outFd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0) {
        ::_exit(127);
    }
    ::execv(argv[0], argv);
    ::_exit(127);
}

}  // namespace

std::string ProgramProcess::Path() {
    return ZELVANE_PROGRAM;
}

ProgramProcess::ProgramProcess(const std::vector<std::string>& arguments) {
    char pattern[] = "/tmp/zelvane-program-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot make a folder for the program's output");
    }
    _folder = pattern;
    const std::string out = _folder + "/out";
    const std::string err = _folder + "/err";
    std::vector<std::string> words{Path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    _pid = ::fork();
    if (_pid < 0) {
        throw std::runtime_error("cannot start " + Path());
    }
    if (_pid == 0) {
        StartChild(out.c_str(), err.c_str(), argv.data());
    }
}

ProgramProcess::~ProgramProcess() {
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

ProgramProcess::Result ProgramProcess::Run(const std::vector<std::string>& arguments, double seconds) {
    ProgramProcess program(arguments);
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
        if (std::chrono::steady_clock::now() >= deadline) {
            result.timedOut = true;
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
            _pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) {
        result.exited = true;
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    result.out = ReadFile(_folder + "/out");
    result.err = ReadFile(_folder + "/err");
    return result;
}

}  // namespace Testing
