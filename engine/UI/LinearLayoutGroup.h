#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/RectOffset.h"
#include "engine/UI/TextAnchor.h"

namespace Engine {

class RectTransform;

// Lays out the active children of its object (those with a RectTransform, in sibling order)
// one after another along an axis: left to right (HorizontalLayoutGroup) or top to bottom
// (VerticalLayoutGroup), inside the padding, `spacing` apart. Each child keeps its size and
// pivot; its anchors move to the group's top-left corner. childAlignment places the row
// within the group (along the axis when the row is shorter, and across it for each child).
// With fitToChildren the group's own size along the axis becomes the row's length plus the
// padding, so a scroll view's content grows with its list.
//
// The layout is made after every frame's Update (LateUpdate, before the scroll views and the
// culling checks read it) and whenever Rebuild is called.
class LinearLayoutGroup : public Component {
public:
    static constexpr int kExecutionOrder = 50;

    const RectOffset& padding() const noexcept { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    float spacing() const noexcept { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor childAlignment() const noexcept { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    bool fitToChildren() const noexcept { return _fitToChildren; }
    void SetFitToChildren(bool value) { _fitToChildren = value; }

    // Lays the children out now.
    void Rebuild();

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Visit(FieldVisitor& visitor) override;

protected:
    // 0 for a row (x), 1 for a column (y).
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    void LateUpdate() override { Rebuild(); }

private:
    int _axis;
    RectOffset _padding;
    float _spacing = 0.0f;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _fitToChildren = false;
};

}  // namespace Engine
