#pragma once

#include <cstdint>

namespace Engine::Tweening {

// What a tween does at the end of a cycle when it has loops left: start the cycle again
// from the beginning, or play it backwards (and then forwards again, ...).
enum class LoopType : std::uint8_t {
    Restart,
    Yoyo,
};

}  // namespace Engine::Tweening
