/*
 * Joins two formatted halves into the refusal text; callers supply bare names, and nothing checks
 * that these are real states.
 */
#include "game/Scripts/AnimatedTransform/StateChangeMessage.h"

#include <fmt/format.h>

namespace KalvoraGames::Zelvane {

std::string StateChangeMessage::Format(std::string_view targetState, std::string_view className,
                                       std::string_view allowedFirst, std::string_view allowedSecond,
                                       std::string_view currentState) {
    // The first half ends in a space, which separates it from the second.
    return fmt::format("Can set {0} EState of {1} only from ", targetState, className) +
           fmt::format("{0} and {1} '{2}'! Current state:'{3}'", allowedFirst, allowedSecond, "EState",
                       currentState);
}

}  // namespace KalvoraGames::Zelvane
