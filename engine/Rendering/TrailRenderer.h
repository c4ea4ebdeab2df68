#pragma once

#include <array>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"

namespace Engine {

// A ribbon behind a moving object. Each LateUpdate it forgets points older than `time`
// seconds (game time) and, while emitting, records the object's world position when it has
// moved at least minVertexDistance from the newest point. Points live in a ring of
// kCapacity entries: when it is full the oldest point makes room. The width runs from
// startWidth at the newest point to endWidth at the oldest, times widthMultiplier.
class TrailRenderer final : public Renderer {
public:
    static constexpr int kCapacity = 256;

    // Seconds a point lives, 0 or more (negative values are stored as 0).
    float time() const noexcept { return _time; }
    void SetTime(float seconds);
    float startWidth() const noexcept { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float endWidth() const noexcept { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float widthMultiplier() const noexcept { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    // Sets both ends to the same width.
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    // World units, 0 or more (negative values are stored as 0).
    float minVertexDistance() const noexcept { return _minVertexDistance; }
    void SetMinVertexDistance(float distance);
    bool emitting() const noexcept { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Recorded points, oldest first.
    int positionCount() const noexcept { return _count; }
    // Throws std::out_of_range outside 0..positionCount()-1.
    Vector3 GetPosition(int index) const;
    // Game time at which the point was recorded.
    float GetPositionTime(int index) const;
    std::vector<Vector3> GetPositions() const;
    // Appends a point stamped with the current game time.
    void AddPosition(const Vector3& position);
    // Forgets every point: a reused object starts without a trail.
    void Clear();

    // The box around the points (and the object's position).
    Bounds bounds() const override;

    void Visit(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    std::size_t Slot(int index) const;
    void Push(const Vector3& position, float time);

    float _time = 5.0f;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    float _widthMultiplier = 1.0f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;

    std::array<Vector3, kCapacity> _positions{};
    std::array<float, kCapacity> _times{};
    int _first = 0;  // slot of the oldest point
    int _count = 0;
};

}  // namespace Engine
