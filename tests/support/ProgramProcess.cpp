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

[[noreturn]] void StartChild(const std::string& folder, const std::vector<std::string>& arguments) {
    const int out = ::open((folder + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((folder + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) {
        ::_exit(127);
    }
    const std::string program = ProgramProcess::Path();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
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
    _pid = ::fork();
    if (_pid < 0) {
        throw std::runtime_error("cannot start " + Path());
    }
    if (_pid == 0) {
        StartChild(_folder, arguments);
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
