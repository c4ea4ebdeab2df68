#pragma once

#include "engine/Math/Vector2.h"
#include "foundation/Utilities/Tweening/ShakerBase.h"

namespace Utilities::Tweening {

// Shaker for a UI rectangle: the position shake moves its anchored position (two-component
// strength, UI units). Needs a RectTransform on the same object for the position shake.
class ShakerUI final : public ShakerBase<::Engine::Vector2> {
protected:
    void Awake() override;
};

}  // namespace Utilities::Tweening
