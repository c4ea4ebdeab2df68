#pragma once

#include "engine/UI/LinearLayoutGroup.h"

namespace Engine {

// Lays out its children left to right (see LinearLayoutGroup).
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace Engine
