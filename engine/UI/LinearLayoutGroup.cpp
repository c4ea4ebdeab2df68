/*
 * Places a group's children in a row or column with one piece of code, using the axis index to
 * pick x or y from each vector. Rebuild measures the children, optionally resizes the group, then
 * walks a cursor along the axis and hands each corner to Place. Distances run right and down from
 * the group's top-left corner until Place converts them.
 */
#include "engine/UI/LinearLayoutGroup.h"

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Engine {
namespace {

// Where the alignment puts a row inside free space, as fractions measured from the left
// (x) and from the top (y).
Vector2 AlignmentFractions(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row, three to a row: index 5 gives (1, 0.5), the
    // right edge at half height.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

struct Child {
    RectTransform* rect;
    Vector2 size;
};

// Sizes are copied before anything moves, since resizing the group or changing anchors could alter
// the size of a stretched child.
std::vector<Child> LaidOutChildren(const Transform& transform) {
    std::vector<Child> children;
    for (int i = 0; i < transform.childCount(); ++i) {
        SceneObject& object = transform.GetChild(i).sceneObject();
        if (auto* rect = object.GetComponent<RectTransform>(); rect != nullptr && object.activeSelf()) {
            children.push_back({rect, rect->rect().size()});
        }
    }
    return children;
}

// Places a child by its top-left corner, given as distances from the group's left and top
// edges, with the group's top-left corner as its anchor.
void Place(const Child& child, const Vector2& corner) {
    RectTransform& rect = *child.rect;
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    // With both anchors at one point, the size delta is the child's full size.
    rect.SetSizeDelta(child.size);
    const Vector2& pivot = rect.pivot();
    // Anchored y grows upwards, hence the minus. A 100 by 40 child with a centred pivot and its
    // corner at (10, 20) lands at (60, -40).
    rect.SetAnchoredPosition(
        {corner.x + pivot.x * child.size.x, -(corner.y + (1.0f - pivot.y) * child.size.y)});
}

}  // namespace

void LinearLayoutGroup::Rebuild() {
    RectTransform* own = isAttached() ? GetComponent<RectTransform>() : nullptr;
    if (own == nullptr) {
        return;
    }
    const std::vector<Child> children = LaidOutChildren(transform());
    const int cross = 1 - _axis;
    float length = 0.0f;
    for (const Child& child : children) {
        length += child.size[_axis];
    }
    // The guard keeps the unsigned size() - 1 from wrapping when there are no children.
    if (!children.empty()) {
        length += _spacing * static_cast<float>(children.size() - 1);
    }
    const Vector2 padStart{static_cast<float>(_padding.left), static_cast<float>(_padding.top)};
    const Vector2 padding{static_cast<float>(_padding.horizontal()), static_cast<float>(_padding.vertical())};
    if (_fitToChildren) {
        Vector2 size = own->rect().size();
        size[_axis] = length + padding[_axis];
        own->SetSizeWithCurrentAnchors(size);
    }
    // Read again because fitting may have just changed the group's size.
    const Vector2 inner = own->rect().size() - padding;
    const Vector2 align = AlignmentFractions(_childAlignment);
    // Free space is shared out by the fraction: with 280 inside, a row of 160, padding 10 and a
    // centred alignment, the cursor starts at 10 + 120 * 0.5 = 70. A row that is too long makes
    // the free space negative, so a centred one overhangs both ends equally.
    float cursor = padStart[_axis] + (inner[_axis] - length) * align[_axis];
    for (const Child& child : children) {
        Vector2 corner;
        corner[_axis] = cursor;
        corner[cross] = padStart[cross] + (inner[cross] - child.size[cross]) * align[cross];
        Place(child, corner);
        cursor += child.size[_axis] + _spacing;
    }
}

void LinearLayoutGroup::Visit(FieldVisitor& visitor) {
    visitor("padding", _padding);
    visitor("spacing", _spacing);
    VisitTextAnchor(visitor, "childAlignment", _childAlignment);
    visitor("fitToChildren", _fitToChildren);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::HorizontalLayoutGroup)
ZELVANE_REGISTER_COMPONENT(Engine::VerticalLayoutGroup)
