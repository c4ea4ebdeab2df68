#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Motion/SplinePoint.h"
#include "engine/Motion/SplineSample.h"

namespace Engine {

// The geometry of a spline, without a scene object: a centripetal Catmull-Rom curve through
// the control points (each segment a cubic Hermite curve whose end tangents come from the
// neighbouring points; the ends of an open spline get a mirrored neighbour, so a straight run of
// points gives a straight line), with a table of arc lengths sampled `samplesPerSegment` times
// per segment.
//
// Normalised positions t in 0..1 are by length: t = 0.5 is half way along the curve, within the
// table's chord approximation. An open spline clamps t to 0..1, a closed one (the last point
// joined back to the first) wraps it. Queries never allocate.
//
// A spline without points evaluates to the origin facing +z with size 0; a single point gives
// that point, facing +z, and length 0.
class SplineData {
public:
    static constexpr int kDefaultSamplesPerSegment = 16;

    SplineData() = default;

    // Rebuilds the curve and its table; samplesPerSegment below 1 counts as 1. Reuses the
    // buffers when the point count stays the same.
    void Build(std::span<const SplinePoint> points, bool closed,
               int samplesPerSegment = kDefaultSamplesPerSegment);

    bool empty() const noexcept { return _pointCount == 0; }
    bool closed() const noexcept { return _closed; }
    int segmentCount() const noexcept { return static_cast<int>(_segments.size()); }
    // Entries of the arc-length table (segments x samples + 1; 1 for a single point, 0 when empty).
    int SampleCount() const noexcept { return static_cast<int>(_table.size()); }
    // Whole length, in the points' units.
    double Length() const noexcept { return _length; }
    // Length between two normalised positions (order does not matter).
    double CalculateLength(double from, double to) const;
    double DistanceAt(double percent) const;
    double PercentAt(double distance) const;

    void Evaluate(double percent, SplineSample& out) const;
    // The same, its table lookup started at entry `near` when the position lies at or past it
    // (a caller moving along the curve keeps it from call to call; any value is safe);
    // `near` becomes the first entry of the chord found.
    void Evaluate(double percent, SplineSample& out, std::size_t& near) const;
    Vector3 EvaluatePosition(double percent) const;
    // The normalised position of the point of the curve nearest to `point` (searched over the
    // table, then refined on the curve); `out` gets the sample there.
    double Project(const Vector3& point, SplineSample& out) const;
    // The normalised position `distance` units further along (backwards when negative) from
    // `fromPercent`; an open spline stops at its ends. `moved` gets the distance actually
    // travelled (signed like `distance`).
    double Travel(double fromPercent, double distance, double* moved = nullptr) const;

private:
    struct Segment {
        // position(u) = a + b u + c u^2 + d u^3 for u in 0..1
        Vector3 a, b, c, d;
        Vector3 up0, up1;
        float size0 = 0.0f;
        float size1 = 0.0f;
    };
    struct TableEntry {
        double distance = 0.0;
        double parameter = 0.0;  // segment index + u
        Vector3 position;
    };
    // A sphere around the table entries first..first + kBlockChords (the chords between them),
    // its radius widened past rounding: a projection skips the chords of a sphere that holds
    // no point nearer than the best chord found so far, which finds the same chord as trying
    // every one.
    // Kept as doubles (the float values built, converted exactly), as the bounds read them.
    struct ChordBlock {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        double radius = 0.0;
    };
    // A segment's coefficients as four lanes each (the fourth 0), for the projection's probes:
    // lane by lane the same float operations as PositionOn, so the same values to the bit.
    struct SegmentLanes {
        alignas(16) float a[4];
        alignas(16) float b[4];
        alignas(16) float c[4];
        alignas(16) float d[4];
    };
    // A chord of the table (from entry i to i + 1) as lanes, for the projection's scan.
    struct ChordLanes {
        alignas(16) float start[4];
        alignas(16) float step[4];  // entry i + 1 less entry i
        float lengthSquared = 0.0f;
    };
    // The table entries around the chord a projection found, for its refinement's probes.
    struct RefineWindow;
    static constexpr std::size_t kBlockChords = 16;
    // A projection keeps the blocks' bounds on the stack up to this many blocks (2048 chords).
    static constexpr std::size_t kStackBlocks = 128;

    double WrapPercent(double percent) const;
    double ParameterAtDistance(double distance) const;
    // The same, for a distance at or past table entry `near`: a short scan from there instead
    // of a search of the whole table (a distance before `near` falls back to the search).
    // `near` becomes the first entry of the distance's chord.
    double ParameterAtDistance(double distance, std::size_t& near) const;
    // The first table entry past `clamped` (0..length): scanned from entry `near` when that one
    // is not past it, else searched over the whole table.
    std::vector<TableEntry>::const_iterator UpperEntry(double clamped, std::size_t near) const;
    // The parameter at `clamped` (0..length), given the first table entry past it.
    double ParameterBefore(double clamped, std::vector<TableEntry>::const_iterator upper) const;
    double DistanceAtParameter(double parameter) const;
    void EvaluateParameter(double parameter, SplineSample& out) const;
    // The segment of a parameter and the parameter's place u (0..1) on it.
    const Segment& SegmentAt(double parameter, float& u) const;
    static Vector3 PositionOn(const Segment& segment, float u);
    static Vector3 TangentOn(const Segment& segment, float u);
    Vector3 PositionAtParameter(double parameter) const;
    double SquaredDistanceAt(double distance, std::size_t near, const Vector3& point) const;
    RefineWindow MakeRefineWindow(std::size_t first, std::size_t last, const Vector3& point) const;
    // The same as SquaredDistanceAt(distance, window.first, point), for the window's point.
    double SquaredDistanceIn(const RefineWindow& window, double distance, const Vector3& point) const;
    void BuildLanes();
    void BuildBlocks();

    std::vector<Segment> _segments;
    std::vector<TableEntry> _table;
    std::vector<ChordBlock> _blocks;
    std::vector<SegmentLanes> _lanes;
    std::vector<ChordLanes> _chords;
    SplinePoint _single;  // the point of a one-point spline
    int _pointCount = 0;
    bool _closed = false;
    double _length = 0.0;
};

}  // namespace Engine
