#pragma once

#include "engine/UI/LinearLayoutGroup.h"

namespace Engine {

// Lays out its children top to bottom (see LinearLayoutGroup).
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine
