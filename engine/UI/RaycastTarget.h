#pragma once

#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

namespace Engine {

class RectTransform;

// A UI element that pointers can hit: the EventSystem's raycast considers every active and
// enabled RaycastTarget whose raycastTarget flag is set, whose object has a RectTransform
// and that lies under an enabled Canvas. Visible UI elements (images, texts) derive from
// it; on its own it is an invisible hit area.
//
// Enabled targets on active objects are kept in a list (from OnEnable to OnDisable), so
// the raycast visits them alone instead of every object of every scene: a subclass that
// overrides OnEnable or OnDisable calls the base version.
class RaycastTarget : public Component {
public:
    ~RaycastTarget() override;

    // The targets enabled on active objects, in order of enabling.
    static const std::vector<RaycastTarget*>& EnabledTargets();

    bool raycastTarget() const noexcept { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Whether a screen point (pixels, origin bottom-left) hits this element. The default
    // tests the object's RectTransform rectangle (left and bottom edges inside, right and
    // top edges outside); false without a RectTransform.
    virtual bool Raycast(const Vector2& screenPoint) const;

    // The RectTransform of this object, or null.
    RectTransform* rectTransform() const;

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _raycastTarget = true;
};

}  // namespace Engine
