#pragma once

#include <bit>
#include <cstdint>

#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

namespace Engine {

// The rectangle of a UI element, laid out in its parent's rectangle (the parent object's
// RectTransform, or the screen for a root UI object such as a canvas).
//
// Anchors (0..1 fractions of the parent rectangle) give the anchor area; the size is the
// anchor area's size plus sizeDelta; the pivot (0..1 fractions of the own rectangle) is
// placed at the anchor area's pivot point plus anchoredPosition. Units are canvas units,
// which are screen pixels (the canvas scale factor is 1). Rotation and scale of the
// Transform do not take part in the layout.
class RectTransform final : public Component {
public:
    const Vector2& anchorMin() const noexcept { return _anchorMin; }
    void SetAnchorMin(const Vector2& value) { Set(_anchorMin, value); }
    const Vector2& anchorMax() const noexcept { return _anchorMax; }
    void SetAnchorMax(const Vector2& value) { Set(_anchorMax, value); }
    const Vector2& pivot() const noexcept { return _pivot; }
    void SetPivot(const Vector2& value) { Set(_pivot, value); }
    const Vector2& anchoredPosition() const noexcept { return _anchoredPosition; }
    void SetAnchoredPosition(const Vector2& value) { Set(_anchoredPosition, value); }
    const Vector2& sizeDelta() const noexcept { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value) { Set(_sizeDelta, value); }

    // Offsets of the rectangle's corners from the anchor area's corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The size along both axes, setting sizeDelta for the current anchors.
    void SetSizeWithCurrentAnchors(const Vector2& size);

    // The rectangle in its own frame: the pivot at the origin.
    Rect rect() const;
    // The rectangle in screen space (origin at the bottom-left of the screen).
    Rect WorldRect() const;
    // The pivot's place in screen space, which on the screen-space canvases is the world
    // position (z 0). Setting it moves the anchored position so the pivot lands on the point
    // (z is ignored): a marker placed at a camera's screen point of a plane sits over it.
    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);
    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;

    void Visit(FieldVisitor& visitor) override;

private:
    // The parent's rectangle in screen space.
    Rect ParentWorldRect() const;
    static std::uint64_t NextRevision();
    // Every authored value is set through here: a change makes the cached rectangle stale,
    // and those laid out in it. The same value again (to the bit) changes nothing.
    void Set(Vector2& field, const Vector2& value) {
        if (std::bit_cast<std::uint32_t>(field.x) != std::bit_cast<std::uint32_t>(value.x) ||
            std::bit_cast<std::uint32_t>(field.y) != std::bit_cast<std::uint32_t>(value.y)) {
            field = value;
            Changed();
        }
    }
    void Changed();
    // Marks the rect transforms laid out in this one stale, and theirs.
    void MarkLaidOutStale() const;
    // Whether the cached rectangle still stands without asking the parents: nothing above it
    // changed since it was last made or checked.
    bool KeptRectStands() const;

    // The screen rectangle is kept from query to query while its inputs are the same: the
    // own values, the parent (and its rectangle's revision) or the screen size for a root.
    // Revisions are unique over all rect transforms, so a new parent at a freed parent's
    // address never matches.
    struct Cached {
        Rect world;
        const RectTransform* parent = nullptr;
        std::uint64_t parentRevision = 0;
        std::uint64_t fieldsRevision = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        bool valid = false;
    };
    mutable Cached _cached;
    // A change of a rect transform marks every one laid out in it (children with a rect
    // transform, theirs...) stale; while one is not, and the scenes' trees and the screen are
    // as they were at its last check, its cached rectangle stands without a walk up its parents.
    mutable bool _stale = true;
    mutable std::uint64_t _checkedStamp = 0;
    mutable int _checkedScreenWidth = 0;
    mutable int _checkedScreenHeight = 0;
    // Moves each time the cached rectangle is made anew.
    mutable std::uint64_t _worldRevision = 0;
    std::uint64_t _fieldsRevision = 0;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace Engine
