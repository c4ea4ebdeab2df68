/*
 * Lays out a rectangle from its anchors, pivot, position and size inside the parent's rectangle,
 * and caches the result in screen space. Setters that alter a field end in Changed, which moves
 * the field revision and marks this rectangle and those laid out in it stale. WorldRect first
 * tries the kept rectangle, then compares the inputs it was made from, and only then computes.
 * Each computation takes a new revision, by which children notice that their parent's rectangle
 * was made anew.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneWorld.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/Screen.h"

namespace Engine {

namespace {
Vector2 Mul(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    if (!isAttached()) {
        return nullptr;
    }
    auto* parent = sceneObject().parentObject();
    return parent == nullptr ? nullptr : parent->GetComponent<RectTransform>();
}

Rect RectTransform::ParentWorldRect() const {
    if (auto* parent = parentRect()) {
        return parent->WorldRect();
    }
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Rect RectTransform::rect() const {
    const Rect parent = ParentWorldRect();
    // Anchors 0 and 1 in a parent 1080 wide with sizeDelta -40 give a width of 1080 - 40 = 1040;
    // equal anchors leave sizeDelta alone as the size.
    const Vector2 size = Mul(_anchorMax - _anchorMin, parent.size()) + _sizeDelta;
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

void RectTransform::Changed() {
    ++_fieldsRevision;
    _stale = true;
    // KeptRectStands does not ask the parents, so the rectangles computed from this one have to be
    // told here.
    MarkLaidOutStale();
}

void RectTransform::MarkLaidOutStale() const {
    if (!isAttached()) {
        return;
    }
    const Transform& transform = sceneObject().transform();
    const int children = transform.childCount();
    for (int i = 0; i < children; ++i) {
        // Below an object without one, rectangles are laid out in the screen, not in this one.
        if (const RectTransform* child = transform.GetChild(i).sceneObject().GetComponent<RectTransform>()) {
            child->_stale = true;
            child->MarkLaidOutStale();
        }
    }
}

bool RectTransform::KeptRectStands() const {
    // The screen size is compared for nested rectangles too, since the root above them may be laid
    // out in the screen.
    return _cached.valid && !_stale && _checkedStamp == SceneWorld::Instance().hierarchyStamp() &&
           _checkedScreenWidth == Screen::width() && _checkedScreenHeight == Screen::height();
}

Rect RectTransform::WorldRect() const {
    if (KeptRectStands()) {
        return _cached.world;
    }
    // Checked now: the parents' rectangles come first, and none of them changes this.
    _stale = false;
    _checkedStamp = SceneWorld::Instance().hierarchyStamp();
    _checkedScreenWidth = Screen::width();
    _checkedScreenHeight = Screen::height();
    const RectTransform* parentRect = this->parentRect();
    Rect parent;
    std::uint64_t parentRevision = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    if (parentRect != nullptr) {
        // Brings the parent up to date before its revision is read; the other way round, the
        // revision could belong to its former rectangle.
        parent = parentRect->WorldRect();
        parentRevision = parentRect->_worldRevision;
    } else {
        screenWidth = Screen::width();
        screenHeight = Screen::height();
        parent = Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    }
    // The kept rectangle was in doubt, but its inputs are the same. Returning here leaves
    // _worldRevision alone, so the children's cached rectangles still match.
    if (_cached.valid && _cached.parent == parentRect && _cached.parentRevision == parentRevision &&
        _cached.fieldsRevision == _fieldsRevision && _cached.screenWidth == screenWidth &&
        _cached.screenHeight == screenHeight) {
        return _cached.world;
    }
    const Vector2 anchorArea = Mul(_anchorMax - _anchorMin, parent.size());
    const Vector2 anchorMinPoint = parent.position() + Mul(_anchorMin, parent.size());
    const Vector2 size = anchorArea + _sizeDelta;
    // In a parent 1000 wide at x 0, with anchors and pivot 0.5, sizeDelta 100 and anchoredPosition
    // 20, the pivot lands at 500 + 0 + 20 = 520 and the rectangle runs from 470 to 570.
    const Vector2 pivotPoint = anchorMinPoint + Mul(anchorArea, _pivot) + _anchoredPosition;
    _cached = Cached{Rect(pivotPoint - Mul(_pivot, size), size), parentRect, parentRevision, _fieldsRevision,
                     screenWidth, screenHeight, true};
    _worldRevision = NextRevision();
    return _cached.world;
}

std::uint64_t RectTransform::NextRevision() {
    // The first revision handed out is 1, so 0 stays free for a root, which has no parent
    // revision.
    static std::uint64_t last = 0;
    return ++last;
}

Vector3 RectTransform::position() const {
    const Rect world = WorldRect();
    const Vector2 pivotPoint = world.position() + Mul(_pivot, world.size());
    return {pivotPoint.x, pivotPoint.y, 0.0f};
}

void RectTransform::SetPosition(const Vector3& worldPosition) {
    const Vector3 current = position();
    Set(_anchoredPosition, _anchoredPosition + Vector2{worldPosition.x - current.x, worldPosition.y - current.y});
}

Vector2 RectTransform::offsetMin() const {
    return _anchoredPosition - Mul(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // Taken before either field is set, because offsetMin reads both.
    const Vector2 offset = value - offsetMin();
    Set(_sizeDelta, _sizeDelta - offset);
    // Raising the lower-left corner by 10 with pivot 0.5 takes 10 off the size and moves the pivot
    // by 5, so offsetMax stays where it was.
    Set(_anchoredPosition, _anchoredPosition + Mul(offset, Vector2{1.0f - _pivot.x, 1.0f - _pivot.y}));
}

Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + Mul(_sizeDelta, Vector2{1.0f - _pivot.x, 1.0f - _pivot.y});
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    Set(_sizeDelta, _sizeDelta + offset);
    // The pivot moves by its share of the growth, which keeps offsetMin unchanged: 10 wider with
    // pivot 0.5 moves it by 5.
    Set(_anchoredPosition, _anchoredPosition + Mul(offset, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(const Vector2& size) {
    const Rect parent = ParentWorldRect();
    // Solves the size formula for sizeDelta: a width of 300 with anchors 0 and 1 in a parent 1080
    // wide gives 300 - 1080 = -780.
    Set(_sizeDelta, size - Mul(_anchorMax - _anchorMin, parent.size()));
}

void RectTransform::Visit(FieldVisitor& visitor) {
    visitor("anchorMin", _anchorMin);
    visitor("anchorMax", _anchorMax);
    visitor("pivot", _pivot);
    visitor("anchoredPosition", _anchoredPosition);
    visitor("sizeDelta", _sizeDelta);
    Changed();  // loaded or copied in place
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::RectTransform)
