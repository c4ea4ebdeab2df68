/*
 * Joins the operation with each non-empty part, so an empty target leaves no double space.
 */
#include "engine/Audio/AudioCall.h"

namespace Engine {

std::string AudioCall::ToString() const {
    std::string text = operation;
    for (const std::string* part : {&target, &arguments}) {
        if (!part->empty()) {
            text += ' ';
            text += *part;
        }
    }
    return text;
}

}  // namespace Engine
