#include "engine/Motion/SplineData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Math/Quaternion.h"

namespace Engine {
namespace {

constexpr double kCentripetalAlpha = 0.5;
constexpr float kDegenerateKnot = 1e-6f;
constexpr int kRefineIterations = 40;

Vector3 UnitUp(const Vector3& up) {
    const Vector3 unit = up.normalized();
    return unit == Vector3::zero() ? Vector3::up() : unit;
}

float Knot(const Vector3& from, const Vector3& to) {
    return static_cast<float>(std::pow(static_cast<double>((to - from).magnitude()), kCentripetalAlpha));
}

struct SegmentPlace {
    std::size_t index;
    float u;
};

// The segment (of `count`) a parameter lies on, and the parameter's place u (0..1) on it.
// Inlined: the projection's probes call it 44 times a projection.
[[gnu::always_inline]] inline SegmentPlace PlaceOnSegment(double parameter, std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    // Parameters are rarely negative: truncation is the floor there, without its cost.
    const int whole = static_cast<int>(parameter >= 0.0 ? parameter : std::floor(parameter));
    const int index = std::clamp(whole, 0, last);
    return {static_cast<std::size_t>(index), static_cast<float>(std::clamp(parameter - index, 0.0, 1.0))};
}

// No point of the block's chords is nearer to `point` than the root of this; `slack` is 1e-5
// times the point's magnitude. Inlined: a projection bounds every block. (A template: the
// block's type is private to SplineData.)
template <typename Block>
[[gnu::always_inline]] inline double LowerBoundSquared(const Block& block, const Vector3& point,
                                                       double slack) {
    const double dx = static_cast<double>(point.x) - block.x;
    const double dy = static_cast<double>(point.y) - block.y;
    const double dz = static_cast<double>(point.z) - block.z;
    const double gap = std::sqrt(dx * dx + dy * dy + dz * dz) - block.radius - slack;
    return gap > 0.0 ? gap * gap : 0.0;
}

// Four float lanes (SSE on x86-64): each lane's operations are the scalar ones.
using Lanes = float __attribute__((vector_size(16)));

Lanes Load(const float (&values)[4]) {
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

void Store(const Vector3& v, float (&lanes)[4]) {
    lanes[0] = v.x;
    lanes[1] = v.y;
    lanes[2] = v.z;
    lanes[3] = 0.0f;
}

// x + y + z, added in that order as Vector3's sums are.
float SumOfThree(const Lanes& lanes) {
    return lanes[0] + lanes[1] + lanes[2];
}

double Distance(const Vector3& a, const Vector3& b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The table entries a projection's refinement probes between, from entry `first` on (at most
// four, then an infinite distance that ends the search), each chord with the segment its low
// entry lies on: each probe finds its chord and segment here without going back to the table.
struct SplineData::RefineWindow {
    static constexpr std::size_t kEntries = 5;
    alignas(16) float point[4];  // the point projected, as lanes
    const SegmentLanes* lanes = nullptr;
    std::size_t segmentCount = 0;
    std::size_t first = 0;
    std::size_t count = 0;  // entries held, the end mark not counted
    double distance[kEntries];
    double parameter[kEntries];
    // Entry j + 1 less entry j, as the lookup subtracts them.
    double span[kEntries];
    double parameterSpan[kEntries];
    // The segment of entry j's parameter, and that segment's index + 1.
    std::size_t segment[kEntries];
    double segmentEnd[kEntries];
};

void SplineData::Build(std::span<const SplinePoint> points, bool closed, int samplesPerSegment) {
    const int samples = std::max(1, samplesPerSegment);
    const int n = static_cast<int>(points.size());
    _pointCount = n;
    _closed = closed;
    _length = 0.0;
    _segments.clear();
    _table.clear();
    _blocks.clear();
    _lanes.clear();
    _chords.clear();
    if (n == 0) {
        return;
    }
    if (n == 1) {
        _single = points[0];
        _table.push_back({0.0, 0.0, points[0].position});
        return;
    }

    auto at = [&](int i) -> const SplinePoint& {
        return points[static_cast<std::size_t>(((i % n) + n) % n)];
    };
    const int segmentCount = closed ? n : n - 1;
    _segments.resize(static_cast<std::size_t>(segmentCount));
    for (int i = 0; i < segmentCount; ++i) {
        const Vector3 p1 = at(i).position;
        const Vector3 p2 = at(i + 1).position;
        // Open ends get a neighbour mirrored through the end point.
        const Vector3 p0 = (closed || i > 0) ? at(i - 1).position : p1 * 2.0f - p2;
        const Vector3 p3 = (closed || i + 2 < n) ? at(i + 2).position : p2 * 2.0f - p1;

        Segment& segment = _segments[static_cast<std::size_t>(i)];
        segment.up0 = UnitUp(at(i).up);
        segment.up1 = UnitUp(at(i + 1).up);
        segment.size0 = at(i).size;
        segment.size1 = at(i + 1).size;

        const float dt1 = Knot(p1, p2);
        if (dt1 < kDegenerateKnot) {
            // Two points in one place: the segment stays there.
            segment.a = p1;
            segment.b = segment.c = segment.d = Vector3::zero();
            continue;
        }
        float dt0 = Knot(p0, p1);
        float dt2 = Knot(p2, p3);
        if (dt0 < kDegenerateKnot) {
            dt0 = dt1;
        }
        if (dt2 < kDegenerateKnot) {
            dt2 = dt1;
        }
        // Tangents of the centripetal curve, scaled to the segment's 0..1 parameter.
        const Vector3 t1 = (p1 - p0) / dt0 - (p2 - p0) / (dt0 + dt1) + (p2 - p1) / dt1;
        const Vector3 t2 = (p2 - p1) / dt1 - (p3 - p1) / (dt1 + dt2) + (p3 - p2) / dt2;
        const Vector3 m1 = t1 * dt1;
        const Vector3 m2 = t2 * dt1;
        segment.a = p1;
        segment.b = m1;
        segment.c = p1 * -3.0f - m1 * 2.0f + p2 * 3.0f - m2;
        segment.d = p1 * 2.0f + m1 - p2 * 2.0f + m2;
    }

    _table.reserve(static_cast<std::size_t>(segmentCount * samples + 1));
    Vector3 previous = _segments.front().a;
    for (int i = 0; i < segmentCount; ++i) {
        for (int k = 0; k < samples; ++k) {
            const double parameter = i + static_cast<double>(k) / samples;
            const Vector3 position = PositionAtParameter(parameter);
            _length += Distance(previous, position);
            _table.push_back({_length, parameter, position});
            previous = position;
        }
    }
    const Vector3 end = PositionAtParameter(segmentCount);
    _length += Distance(previous, end);
    _table.push_back({_length, static_cast<double>(segmentCount), end});
    BuildBlocks();
    BuildLanes();
}

void SplineData::BuildLanes() {
    _lanes.resize(_segments.size());
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        Store(_segments[i].a, _lanes[i].a);
        Store(_segments[i].b, _lanes[i].b);
        Store(_segments[i].c, _lanes[i].c);
        Store(_segments[i].d, _lanes[i].d);
    }
    _chords.resize(_table.size() - 1);
    for (std::size_t i = 0; i + 1 < _table.size(); ++i) {
        const Vector3 step = _table[i + 1].position - _table[i].position;
        Store(_table[i].position, _chords[i].start);
        Store(step, _chords[i].step);
        _chords[i].lengthSquared = step.sqrMagnitude();
    }
}

void SplineData::BuildBlocks() {
    const std::size_t chords = _table.size() - 1;
    _blocks.reserve((chords + kBlockChords - 1) / kBlockChords);
    for (std::size_t first = 0; first < chords; first += kBlockChords) {
        const std::size_t last = std::min(first + kBlockChords, chords);
        Vector3 low = _table[first].position;
        Vector3 high = low;
        for (std::size_t i = first + 1; i <= last; ++i) {
            low = Vector3::Min(low, _table[i].position);
            high = Vector3::Max(high, _table[i].position);
        }
        const Vector3 center = (low + high) * 0.5f;
        float radius = 0.0f;
        for (std::size_t i = first; i <= last; ++i) {
            radius = std::max(radius, static_cast<float>(Distance(center, _table[i].position)));
        }
        // Float rounding of the centre, the radius and a chord's distance, with room to spare.
        radius += 1e-3f + 1e-5f * (center.magnitude() + radius);
        _blocks.push_back({center.x, center.y, center.z, radius});
    }
}

double SplineData::WrapPercent(double percent) const {
    if (!std::isfinite(percent)) {
        return 0.0;
    }
    if (_closed) {
        if (percent >= 0.0 && percent <= 1.0) {
            return percent;
        }
        return percent - std::floor(percent);
    }
    return std::clamp(percent, 0.0, 1.0);
}

double SplineData::CalculateLength(double from, double to) const {
    return std::abs(WrapPercent(to) - WrapPercent(from)) * _length;
}

double SplineData::DistanceAt(double percent) const {
    return WrapPercent(percent) * _length;
}

double SplineData::PercentAt(double distance) const {
    return _length > 0.0 ? WrapPercent(distance / _length) : 0.0;
}

double SplineData::ParameterAtDistance(double distance) const {
    if (_table.size() < 2) {
        return 0.0;
    }
    const double clamped = std::clamp(distance, 0.0, _length);
    return ParameterBefore(clamped, UpperEntry(clamped, _table.size()));
}

double SplineData::ParameterAtDistance(double distance, std::size_t& near) const {
    if (_table.size() < 2) {
        return 0.0;
    }
    const double clamped = std::clamp(distance, 0.0, _length);
    const auto upper = UpperEntry(clamped, near);
    if (upper != _table.begin()) {
        near = static_cast<std::size_t>(upper - _table.begin()) - 1;
    }
    return ParameterBefore(clamped, upper);
}

std::vector<SplineData::TableEntry>::const_iterator SplineData::UpperEntry(double clamped,
                                                                           std::size_t near) const {
    if (near < _table.size() && _table[near].distance <= clamped) {
        // Distances never decrease along the table, so no entry before `near` lies past
        // `clamped`: the first one past it from `near` on is the one the whole-table search finds.
        return std::find_if(_table.begin() + static_cast<std::ptrdiff_t>(near), _table.end(),
                            [clamped](const TableEntry& entry) { return clamped < entry.distance; });
    }
    return std::upper_bound(_table.begin(), _table.end(), clamped,
                            [](double d, const TableEntry& entry) { return d < entry.distance; });
}

double SplineData::ParameterBefore(double clamped, std::vector<TableEntry>::const_iterator upper) const {
    if (upper == _table.end()) {
        return _table.back().parameter;
    }
    if (upper == _table.begin()) {
        return _table.front().parameter;
    }
    const TableEntry& high = *upper;
    const TableEntry& low = *(upper - 1);
    const double span = high.distance - low.distance;
    const double fraction = span > 0.0 ? (clamped - low.distance) / span : 0.0;
    return low.parameter + fraction * (high.parameter - low.parameter);
}

double SplineData::DistanceAtParameter(double parameter) const {
    if (_table.size() < 2) {
        return 0.0;
    }
    const std::size_t samples = (_table.size() - 1) / _segments.size();
    const double scaled = std::clamp(parameter, 0.0, static_cast<double>(_segments.size())) * samples;
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), _table.size() - 2);
    const TableEntry& low = _table[index];
    const TableEntry& high = _table[index + 1];
    const double fraction = (parameter - low.parameter) / (high.parameter - low.parameter);
    return low.distance + fraction * (high.distance - low.distance);
}

const SplineData::Segment& SplineData::SegmentAt(double parameter, float& u) const {
    const SegmentPlace place = PlaceOnSegment(parameter, _segments.size());
    u = place.u;
    return _segments[place.index];
}

Vector3 SplineData::PositionOn(const Segment& s, float u) {
    return s.a + (s.b + (s.c + s.d * u) * u) * u;
}

Vector3 SplineData::TangentOn(const Segment& s, float u) {
    return s.b + (s.c * 2.0f + s.d * (3.0f * u)) * u;
}

Vector3 SplineData::PositionAtParameter(double parameter) const {
    float u = 0.0f;
    const Segment& s = SegmentAt(parameter, u);
    return PositionOn(s, u);
}

void SplineData::EvaluateParameter(double parameter, SplineSample& out) const {
    float u = 0.0f;
    const Segment& s = SegmentAt(parameter, u);

    out.position = PositionOn(s, u);
    Vector3 forward = TangentOn(s, u).normalized();
    if (forward == Vector3::zero()) {
        // A segment that stands still: take the direction of the curve around it.
        const double distance = DistanceAtParameter(parameter);
        const Vector3 ahead = PositionAtParameter(ParameterAtDistance(distance + _length * 1e-3));
        const Vector3 behind = PositionAtParameter(ParameterAtDistance(distance - _length * 1e-3));
        forward = (ahead - behind).normalized();
        if (forward == Vector3::zero()) {
            forward = Vector3::forward();
        }
    }
    const Vector3 up = UnitUp(Vector3::LerpUnclamped(s.up0, s.up1, u));
    out.rotation = Quaternion::LookRotation(forward, up);
    out.forward = forward;
    out.up = out.rotation * Vector3::up();
    out.right = Vector3::Cross(out.up, out.forward);
    out.size = s.size0 + (s.size1 - s.size0) * u;
}

void SplineData::Evaluate(double percent, SplineSample& out) const {
    std::size_t near = _table.size();
    Evaluate(percent, out, near);
}

void SplineData::Evaluate(double percent, SplineSample& out, std::size_t& near) const {
    const double wrapped = WrapPercent(percent);
    out.percent = wrapped;
    if (_pointCount == 0 || _segments.empty()) {
        out.position = _pointCount == 0 ? Vector3::zero() : _single.position;
        out.forward = Vector3::forward();
        const Vector3 up = _pointCount == 0 ? Vector3::up() : UnitUp(_single.up);
        out.rotation = Quaternion::LookRotation(out.forward, up);
        out.up = out.rotation * Vector3::up();
        out.right = Vector3::Cross(out.up, out.forward);
        out.size = _pointCount == 0 ? 0.0f : _single.size;
        return;
    }
    EvaluateParameter(ParameterAtDistance(wrapped * _length, near), out);
}

Vector3 SplineData::EvaluatePosition(double percent) const {
    if (_pointCount == 0) {
        return Vector3::zero();
    }
    if (_segments.empty()) {
        return _single.position;
    }
    return PositionAtParameter(ParameterAtDistance(WrapPercent(percent) * _length));
}

double SplineData::SquaredDistanceAt(double distance, std::size_t near, const Vector3& point) const {
    const double clamped = std::clamp(distance, 0.0, _length);
    return (PositionAtParameter(ParameterBefore(clamped, UpperEntry(clamped, near))) - point).sqrMagnitude();
}

SplineData::RefineWindow SplineData::MakeRefineWindow(std::size_t first, std::size_t last,
                                                      const Vector3& point) const {
    RefineWindow window;
    Store(point, window.point);
    window.first = first;
    window.count = last - first + 1;
    for (std::size_t j = 0; j < window.count; ++j) {
        window.distance[j] = _table[first + j].distance;
        window.parameter[j] = _table[first + j].parameter;
    }
    for (std::size_t j = 0; j + 1 < window.count; ++j) {
        window.span[j] = window.distance[j + 1] - window.distance[j];
        window.parameterSpan[j] = window.parameter[j + 1] - window.parameter[j];
        window.segment[j] = PlaceOnSegment(window.parameter[j], _lanes.size()).index;
        window.segmentEnd[j] = static_cast<double>(window.segment[j]) + 1.0;
    }
    window.lanes = _lanes.data();
    window.segmentCount = _lanes.size();
    window.distance[window.count] = std::numeric_limits<double>::infinity();
    return window;
}

// Inlined into the projection's search, its only caller.
[[gnu::always_inline]] inline double SplineData::SquaredDistanceIn(const RefineWindow& window,
                                                                   double distance,
                                                                   const Vector3& point) const {
    const double clamped = std::clamp(distance, 0.0, _length);
    // The chord's upper entry, as UpperEntry finds it from `first` on; one outside the window
    // (or a distance before it) is left to the table's lookup.
    if (!(window.distance[0] <= clamped)) {
        return SquaredDistanceAt(distance, window.first, point);
    }
    std::size_t upper = 1;
    while (!(clamped < window.distance[upper])) {
        ++upper;
    }
    if (upper == window.count) {
        return SquaredDistanceAt(distance, window.first, point);
    }
    // ParameterBefore and PositionAtParameter, the same operations on the same values.
    const std::size_t low = upper - 1;
    const double span = window.span[low];
    const double fraction = span > 0.0 ? (clamped - window.distance[low]) / span : 0.0;
    const double parameter = window.parameter[low] + fraction * window.parameterSpan[low];
    // Not below the chord's low entry, so on its segment unless rounded onto the next one's
    // start: there the truncation gives the low entry's segment (within 0..last) and u lies in
    // 0..1 (exact, by Sterbenz), as PlaceOnSegment finds them.
    const SegmentPlace place =
        parameter < window.segmentEnd[low]
            ? SegmentPlace{window.segment[low],
                           static_cast<float>(parameter - static_cast<double>(window.segment[low]))}
            : PlaceOnSegment(parameter, window.segmentCount);
    const SegmentLanes& s = window.lanes[place.index];
    const float u = place.u;
    const Lanes position = Load(s.a) + (Load(s.b) + (Load(s.c) + Load(s.d) * u) * u) * u;
    const Lanes offset = position - Load(window.point);
    return SumOfThree(offset * offset);
}

double SplineData::Project(const Vector3& point, SplineSample& out) const {
    if (_table.size() < 2 || _length <= 0.0) {
        Evaluate(0.0, out);
        return 0.0;
    }
    // Nearest chord of the table.
    std::size_t best = 0;
    double bestDistance = 0.0;
    float targetLanes[4];
    Store(point, targetLanes);
    const Lanes target = Load(targetLanes);
    double bestSquared = std::numeric_limits<double>::infinity();
    // The block that may hold the nearest chord is searched first, so the far ones are passed
    // over; ties go to the lower index, as a scan of every chord in order would have it.
    const auto searchBlock = [&](std::size_t block) {
        const std::size_t first = block * kBlockChords;
        const std::size_t last = std::min(first + kBlockChords, _table.size() - 1);
        for (std::size_t i = first; i < last; ++i) {
            // The point nearest on the chord a + ab w, w = clamp(dot(point - a, ab) / |ab|^2):
            // lane by lane the Vector3 operations, to the bit.
            const ChordLanes& chord = _chords[i];
            const Lanes a = Load(chord.start);
            const Lanes ab = Load(chord.step);
            const float lengthSquared = chord.lengthSquared;
            const float w = lengthSquared > 0.0f
                                ? std::clamp(SumOfThree((target - a) * ab) / lengthSquared, 0.0f, 1.0f)
                                : 0.0f;
            const Lanes offset = a + ab * w - target;
            const double squared = SumOfThree(offset * offset);
            if (squared < bestSquared || (squared == bestSquared && i < best)) {
                bestSquared = squared;
                best = i;
                bestDistance = _table[i].distance + w * (_table[i + 1].distance - _table[i].distance);
            }
        }
    };
    // Each block's bound is computed once (kept on the stack for tracks of up to kStackBlocks
    // blocks), for the choice of the first block and again for the skips.
    std::array<double, kStackBlocks> bounds;
    const bool keepBounds = _blocks.size() <= kStackBlocks;
    std::size_t nearestBlock = 0;
    double nearestBound = std::numeric_limits<double>::infinity();
    // The point's own magnitude bounds the rounding of its distance to a chord.
    const double slack = 1e-5 * point.magnitude();
    for (std::size_t block = 0; block < _blocks.size(); ++block) {
        const double bound = LowerBoundSquared(_blocks[block], point, slack);
        if (keepBounds) {
            bounds[block] = bound;
        }
        if (bound < nearestBound) {
            nearestBound = bound;
            nearestBlock = block;
        }
    }
    searchBlock(nearestBlock);
    for (std::size_t block = 0; block < _blocks.size(); ++block) {
        const double bound = keepBounds ? bounds[block] : LowerBoundSquared(_blocks[block], point, slack);
        if (block != nearestBlock && !(bound > bestSquared)) {
            searchBlock(block);
        }
    }
    // Refine on the curve around it (golden-section search over the neighbouring chords). Every
    // distance tried lies at or past entry `first`, where the table lookups start.
    const std::size_t first = best > 0 ? best - 1 : 0;
    const RefineWindow window = MakeRefineWindow(first, std::min(best + 2, _table.size() - 1), point);
    double low = window.distance[0];
    double high = window.distance[window.count - 1];
    constexpr double kRatio = 0.6180339887498949;
    double x1 = high - kRatio * (high - low);
    double x2 = low + kRatio * (high - low);
    double f1 = SquaredDistanceIn(window, x1, point);
    double f2 = SquaredDistanceIn(window, x2, point);
    for (int i = 0; i < kRefineIterations; ++i) {
        if (f1 < f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - kRatio * (high - low);
            f1 = SquaredDistanceIn(window, x1, point);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + kRatio * (high - low);
            f2 = SquaredDistanceIn(window, x2, point);
        }
    }
    const double refined = 0.5 * (low + high);
    const double distance =
        SquaredDistanceIn(window, refined, point) <= SquaredDistanceIn(window, bestDistance, point)
            ? refined
            : bestDistance;
    const double percent = std::clamp(distance / _length, 0.0, 1.0);
    std::size_t near = first;
    Evaluate(percent, out, near);
    return percent;
}

double SplineData::Travel(double fromPercent, double distance, double* moved) const {
    if (_length <= 0.0 || !std::isfinite(distance)) {
        if (moved != nullptr) {
            *moved = 0.0;
        }
        return WrapPercent(fromPercent);
    }
    const double start = WrapPercent(fromPercent) * _length;
    double end = start + distance;
    if (_closed) {
        if (moved != nullptr) {
            *moved = distance;
        }
        end = std::fmod(end, _length);
        if (end < 0.0) {
            end += _length;
        }
        return end / _length;
    }
    end = std::clamp(end, 0.0, _length);
    if (moved != nullptr) {
        *moved = end - start;
    }
    return end / _length;
}

}  // namespace Engine
