#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace KalvoraGames::Base {

// Where a log call came from: the calling source file and member. Built implicitly from
// std::source_location at the call site, or from explicit texts.
class LogCaller {
public:
    // Implicit on purpose: `LogCaller caller = std::source_location::current()` as a default
    // argument captures the caller's place.
    LogCaller(const std::source_location& location)  // NOLINT(google-explicit-constructor)
        : _filePath(location.file_name()), _memberName(BareMemberName(location.function_name())) {}

    LogCaller(std::string_view filePath, std::string_view memberName)
        : _filePath(filePath), _memberName(memberName) {}

    std::string_view FilePath() const { return _filePath; }
    const std::string& MemberName() const { return _memberName; }

    // The bare member name of a compiler function signature: no return type, namespace,
    // class, template arguments or parameters ("void A::B<T>::Run(int) const [with T = int]"
    // gives "Run"). Inside a lambda the enclosing function's name is given; operators keep
    // their symbol ("operator<"); destructors their tilde.
    static std::string BareMemberName(std::string_view signature);

private:
    std::string_view _filePath;
    std::string _memberName;
};

}  // namespace KalvoraGames::Base
