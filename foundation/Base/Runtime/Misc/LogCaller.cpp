/*
 * Reduces a compiler's full function signature to the bare member name used in log lines, for
 * example "void A::Foo::Run(int)" to "Run". One left-to-right scan tracks bracket depth and moves
 * the start of the name past each space and "::" outside brackets, until the parameter list ends
 * it.
 */
#include "foundation/Base/Runtime/Misc/LogCaller.h"

namespace KalvoraGames::Base {
namespace {

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Matches whole words only, so "operators" and "my_operator" do not count. The index must not
// exceed the length of s, or substr throws.
bool IsOperatorKeywordAt(std::string_view s, std::size_t i) {
    constexpr std::string_view keyword = "operator";
    if (s.substr(i, keyword.size()) != keyword) {
        return false;
    }
    if (i > 0 && IsIdentifierChar(s[i - 1])) {
        return false;
    }
    std::size_t after = i + keyword.size();
    return after >= s.size() || !IsIdentifierChar(s[after]);
}

// "Run<int>" -> "Run"; a name without trailing template arguments is returned as it is.
std::string_view StripTemplateArguments(std::string_view name) {
    if (name.empty() || name.back() != '>') {
        return name;
    }
    int depth = 0;
    // Scanning from the end pairs nested brackets: "Run<vector<int>>" reaches depth 2 and returns
    // to 0 at the first '<', leaving "Run".
    for (std::size_t i = name.size(); i-- > 0;) {
        if (name[i] == '>') {
            ++depth;
        } else if (name[i] == '<' && --depth == 0) {
            // A name that is all brackets is kept whole, as cutting it would leave nothing.
            return i == 0 ? name : name.substr(0, i);
        }
    }
    return name;
}

}  // namespace

std::string LogCaller::BareMemberName(std::string_view signature) {
    std::string_view s = signature;
    // GCC appends template arguments as " [with T = int]"; they are cut so that their spaces and
    // colons cannot shift the name.
    if (std::size_t with = s.find(" [with "); with != std::string_view::npos) {
        s = s.substr(0, with);
    }
    constexpr std::string_view anonymous = "(anonymous namespace)";
    int depth = 0;
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Tested before the switch, because the '<' of "operator<" would otherwise count as an
        // opening bracket and hide the parameter list.
        if (depth == 0 && IsOperatorKeywordAt(s, i)) {
            // The operator's symbol runs up to its parameter list; "operator()" has its own
            // pair of parentheses first.
            std::size_t symbol = i + 8;
            std::size_t params = s.substr(symbol, 2) == "()" ? symbol + 2 : s.find('(', symbol);
            if (params == std::string_view::npos) {
                params = s.size();
            }
            return std::string(s.substr(i, params - i));
        }
        switch (c) {
            case '(':
                if (depth == 0 && s.substr(i, anonymous.size()) == anonymous) {
                    // Skipped as a unit, since its parenthesis would otherwise end the scan with
                    // an empty name.
                    i += anonymous.size() - 1;
                } else if (depth == 0 && i + 1 < s.size() && (s[i + 1] == '*' || s[i + 1] == '&')) {
                    // A declarator such as "void (* f())(int)": the name is inside.
                    nameStart = i + 2;
                    // Depth stays 0 here, so the next parenthesis is read as the parameter list of
                    // the inner name.
                    ++i;
                } else if (depth == 0) {
                    // The first parameter list wins, so a lambda written as
                    // "main()::<lambda(int)>" is reported as "main".
                    return std::string(StripTemplateArguments(s.substr(nameStart, i - nameStart)));
                } else {
                    ++depth;
                }
                break;
            case '<':
            case '[':
            case '{':
                ++depth;
                break;
            case ')':
            case '>':
            case ']':
            case '}':
                // A stray closing bracket must not take depth below 0, or the depth checks would
                // stop matching.
                if (depth > 0) {
                    --depth;
                }
                break;
            case ' ':
                if (depth == 0) {
                    nameStart = i + 1;
                }
                break;
            case ':':
                if (depth == 0 && i + 1 < s.size() && s[i + 1] == ':') {
                    nameStart = i + 2;
                    ++i;
                }
                break;
            default:
                break;
        }
    }
    // No parameter list found (a plain name, or a lambda outside any function).
    return std::string(s.substr(nameStart));
}

}  // namespace KalvoraGames::Base
