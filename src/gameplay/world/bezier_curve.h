#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/maths.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace dentwell {

class BezierCurve;

enum class HandleStyle { Connected, Broken, None };

/// Curves of the first version counted samples per unit of the whole curve; now a unit is the shortest segment.
/// Run as a curve wakes.
struct BezierCurveUpgrade {
    static void Upgrade(BezierCurve& curve);
};

/// A control point of a curve, on an object of its own, with an incoming and an outgoing handle in its own space.
class BezierPoint : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<BezierCurve> Curve() const { return curve; }
    /// Leaves the old curve's points and joins the end of the new one's.
    void SetCurve(Ref<BezierCurve> newCurve);
    /// Takes the curve without joining its points, for a curve that lists it already or is about to.
    void BelongTo(Ref<BezierCurve> owner) { curve = owner; }

    Vec3 Position() const { return transform().Position(); }
    void SetPosition(Vec3 world);
    Vec3 LocalPosition() const { return transform().LocalPosition(); }
    void SetLocalPosition(Vec3 local);

    HandleStyle handleStyle = HandleStyle::Connected;
    Vec3 Handle1() const { return handle1; }
    Vec3 Handle2() const { return handle2; }
    /// A connected handle turns its twin the other way; setting one of a point without handles breaks them.
    void SetHandle1(Vec3 local);
    void SetHandle2(Vec3 local);
    Vec3 GlobalHandle1() const { return transform().TransformPoint(handle1); }
    Vec3 GlobalHandle2() const { return transform().TransformPoint(handle2); }
    void SetGlobalHandle1(Vec3 world) { SetHandle1(transform().InverseTransformPoint(world)); }
    void SetGlobalHandle2(Vec3 world) { SetHandle2(transform().InverseTransformPoint(world)); }

private:
    void Start() override { lastPosition = Position(); }
    void Update() override;
    void MarkDirty() const;

    Ref<BezierCurve> curve;
    Vec3 handle1;
    Vec3 handle2;
    Vec3 lastPosition;
};

/// The two points of the segment that a fraction of a curve falls in, and the fraction within it.
struct TBetweenPointsData {
    Ref<BezierPoint> p1;
    Ref<BezierPoint> p2;
    float t = 0;
};

/// A chain of cubic segments through its points, measured by polylines whose samples grow with `resolution`. It is
/// measured again only when something marked it dirty.
class BezierCurve : public Component {
public:
    static constexpr int RESOLUTION_TO_NUMPOINTS_FACTOR = 3;

    void Describe(Fields& fields) override;

    // What the running game asks.
    Vec3 GetPointAt(float t);
    Vec3 GetTangentAt(float t);
    float Length();
    TBetweenPointsData GetTBetweenPoints(float t);

    static Vec3 GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t);
    static Vec3 GetPoint(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, float t);
    static Vec3 GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t);
    static Vec3 GetQuadraticCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetLinearPoint(Vec3 p1, Vec3 p2, float t) { return p1 + (p2 - p1) * t; }
    /// A curve of any degree through all of `points` as its control points.
    static Vec3 GetPoint(float t, std::span<const Vec3> points);
    static int BinomialCoefficient(int i, int n) { return Factoral(n) / (Factoral(i) * Factoral(n - i)); }
    static int Factoral(int n) { return n <= 1 ? 1 : n * Factoral(n - 1); }
    static Vec3 GetTangent(const BezierPoint& bp1, const BezierPoint& bp2, float t);
    static Vec3 Tangent(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);
    static Vec3 GetPointLocal(const BezierPoint& p1, const BezierPoint& p2, float t);
    static Vec3 GetLocalTangent(const BezierPoint& p1, const BezierPoint& p2, float t);
    static float ApproximateLength(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, int numPoints);
    static float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int numPoints);
    static float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, float resolution);
    static int GetNumPoints(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, float resolution);
    static int GetNumPoints(const BezierPoint& p1, const BezierPoint& p2, float resolution);
    static std::vector<Vec3> Interpolate(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, int numPoints);
    static std::vector<Vec3> Interpolate(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, float resolution);

    // Building and editing.
    void AddPoint(BezierPoint& point);
    void InsertPoint(int index, BezierPoint& point);
    Ref<BezierPoint> CreatePointAt(Vec3 position);
    Ref<BezierPoint> AddPointAt(Vec3 position);
    Ref<BezierPoint> AddPointBehind(Vec3 position);
    Ref<BezierPoint> InsertPointAt(int index, Vec3 position);
    // These three leave the curve clean, so the cached length stays until something else marks it dirty.
    void RemovePoint(const BezierPoint& point);
    void RemovePoint(int index);
    void CleanupNullPoints();
    std::vector<Ref<BezierPoint>> GetAnchorPoints() const { return points; }
    Ref<BezierPoint> Last() const { return points.empty() ? Ref<BezierPoint>() : points.back(); }
    int GetPointIndex(const BezierPoint& point) const;
    Ref<BezierPoint> operator[](int index) const { return points.at(index); }
    int PointCount() const { return static_cast<int>(points.size()); }
    void SetDirty() { dirty = true; }
    bool IsDirty() const { return dirty; }
    void SnapAllNodesToAxis(Axis axis);
    void MirrorAllNodesAroundAxis(Axis axis);
    static Vec3 GetMirroredPoint(Vec3 point, Axis axis);

    bool Close() const { return close; }
    void SetClose(bool value);
    bool Mirror() const { return mirror; }
    void SetMirror(bool value);
    Axis GetAxis() const { return axis; }
    void SetAxis(Axis value);
    int Version() const { return version; }
    float Resolution() const { return resolution; }

private:
    static constexpr int kSegmentSamples = 10;  // for the shares of the first walk
    static constexpr int kMostWalks = 10;
    static constexpr int kUpgradeSamples = 5;

    friend struct BezierCurveUpgrade;

    void Awake() override;
    int SegmentCount() const;
    std::pair<const BezierPoint&, const BezierPoint&> Segment(int index) const;

    int version = 1;
    float resolution = 5;  // samples per metre
    bool dirty = true;
    Color drawColor = kWhite;
    bool close = false;
    bool mirror = false;
    Axis axis = Axis::X;
    float length = 0;
    int lastClickedPointIndex = -1;
    std::vector<Ref<BezierPoint>> points;
};

}  // namespace dentwell
