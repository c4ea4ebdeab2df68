#pragma once

namespace KalvoraGames::Base {

// Emptiness tests on stacks (std::stack or any container with empty()).
class StackExtensions {
public:
    StackExtensions() = delete;

    template <typename Stack>
    static bool IsEmpty(const Stack& stack) {
        return stack.empty();
    }
    template <typename Stack>
    static bool IsNullOrEmpty(const Stack* stack) {
        return stack == nullptr || stack->empty();
    }
};

}  // namespace KalvoraGames::Base
