/*
 * Keeps an object's recent positions in two parallel ring arrays, one of points and one of their
 * game times, described by the oldest slot and a count. The per-frame step and AddPosition both
 * store through Push, while indexed reads go through Slot. Dropping a point erases nothing: it
 * only moves the start forward and lowers the count.
 */
#include "engine/Rendering/TrailRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/Loop/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void TrailRenderer::SetTime(float seconds) {
    _time = Mathf::Max(seconds, 0.0f);
}

void TrailRenderer::SetMinVertexDistance(float distance) {
    _minVertexDistance = Mathf::Max(distance, 0.0f);
}

// Index 0 is the oldest point. With _first 250 and _count 10, index 8 gives 258 % 256, which is
// slot 2.
std::size_t TrailRenderer::Slot(int index) const {
    if (index < 0 || index >= _count) {
        throw std::out_of_range("TrailRenderer '" + name() + "': point " + std::to_string(index) + " of " +
                                std::to_string(_count));
    }
    return static_cast<std::size_t>((_first + index) % kCapacity);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return _positions[Slot(index)];
}

float TrailRenderer::GetPositionTime(int index) const {
    return _times[Slot(index)];
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(static_cast<std::size_t>(_count));
    for (int i = 0; i < _count; ++i) {
        positions.push_back(_positions[Slot(i)]);
    }
    return positions;
}

void TrailRenderer::Push(const Vector3& position, float time) {
    // When the ring is full, dropping the oldest point first makes the slot computed below the one
    // just freed.
    if (_count == kCapacity) {
        _first = (_first + 1) % kCapacity;
        --_count;
    }
    const auto slot = static_cast<std::size_t>((_first + _count) % kCapacity);
    _positions[slot] = position;
    _times[slot] = time;
    ++_count;
}

void TrailRenderer::AddPosition(const Vector3& position) {
    Push(position, Time::time());
}

void TrailRenderer::Clear() {
    _first = 0;
    _count = 0;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Points sit in the order they were added, so the scan stops at the first one still young
    // enough. It runs before the emitting check so that a trail which no longer emits still fades
    // out.
    while (_count > 0 && now - _times[static_cast<std::size_t>(_first)] > _time) {
        _first = (_first + 1) % kCapacity;
        --_count;
    }
    if (!_emitting) {
        return;
    }
    const Vector3 position = transform().position();
    // The newest point's slot, read without GetPosition's range check: _count is above 0 there.
    if (_count == 0 ||
        Vector3::Distance(_positions[static_cast<std::size_t>((_first + _count - 1) % kCapacity)],
                          position) >= _minVertexDistance) {
        Push(position, now);
    }
}

Bounds TrailRenderer::bounds() const {
    // Without points this stays a zero-size box at the object.
    Bounds box(isAttached() ? transform().position() : Vector3::zero(), Vector3::zero());
    for (int i = 0; i < _count; ++i) {
        box.Encapsulate(_positions[Slot(i)]);
    }
    return box;
}

void TrailRenderer::Visit(FieldVisitor& visitor) {
    VisitRendererFields(visitor);
    visitor("time", _time);
    visitor("startWidth", _startWidth);
    visitor("endWidth", _endWidth);
    visitor("widthMultiplier", _widthMultiplier);
    visitor("minVertexDistance", _minVertexDistance);
    visitor("emitting", _emitting);
    // The visitor gets the fields themselves, not the setters, so both values pass through the
    // clamps again here.
    SetTime(_time);
    SetMinVertexDistance(_minVertexDistance);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::TrailRenderer)
