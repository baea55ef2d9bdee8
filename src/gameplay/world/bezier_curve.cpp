/*
 * Evaluates a chain of Bezier segments and finds the place that lies a given fraction of the way
 * along it. A query passes from GetPointAt or GetTangentAt to GetTBetweenPoints, which weighs each
 * segment's polyline length against Length() and hands two neighbouring points and a local
 * fraction to the static formulas. Points and curve share the dirty flag: the points' setters and
 * their Update raise it, and Length() measures again and lowers it. A point's link to its curve
 * and the curve's list are kept separately, so joining takes both BelongTo or SetCurve and an
 * entry in the list.
 */
#include "gameplay/world/bezier_curve.h"

#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<BezierPoint, BezierCurve> kTypes;

// The root of 1e-10 is 1e-5, so vectors less than a hundred-thousandth of a unit apart count as
// equal.
constexpr float kSameSquared = 1e-10f;  // two vectors closer than this, squared, are equal
constexpr float kShareSlack = 5e-6f;    // a fraction this close to a segment's end counts as in it

bool Same(Vec3 a, Vec3 b) { return SqrLength(a - b) < kSameSquared; }

// The enum's value is used directly as an index into a Vec3, so the enumerators must follow the
// order of its components.
int Part(Axis axis) { return static_cast<int>(axis); }

}  // namespace

void BezierPoint::Describe(Fields& fields) {
    fields.Optional("curve", curve);
    fields.Optional("handleStyle", handleStyle);
    fields.Optional("handle1", handle1);
    fields.Optional("handle2", handle2);
}

void BezierPoint::MarkDirty() const {
    if (curve) curve->SetDirty();
}

// Setting the same curve again returns early, or the point would lose its place and rejoin at the
// end. A null curve only detaches the point.
void BezierPoint::SetCurve(Ref<BezierCurve> newCurve) {
    if (newCurve == curve) return;
    if (curve) curve->RemovePoint(*this);
    curve = newCurve;
    if (curve) curve->AddPoint(*this);
}

void BezierPoint::SetPosition(Vec3 world) {
    transform().SetPosition(world);
    MarkDirty();
}

void BezierPoint::SetLocalPosition(Vec3 local) {
    transform().SetLocalPosition(local);
    MarkDirty();
}

// With connected handles, setting (1, 0, 2) makes the other (-1, 0, -2). A value equal to the
// present one changes nothing, so a point of style None stays None in that case.
void BezierPoint::SetHandle1(Vec3 local) {
    if (Same(local, handle1)) return;
    handle1 = local;
    if (handleStyle == HandleStyle::Connected) handle2 = -local;
    if (handleStyle == HandleStyle::None) handleStyle = HandleStyle::Broken;
    MarkDirty();
}

void BezierPoint::SetHandle2(Vec3 local) {
    if (Same(local, handle2)) return;
    handle2 = local;
    if (handleStyle == HandleStyle::Connected) handle1 = -local;
    if (handleStyle == HandleStyle::None) handleStyle = HandleStyle::Broken;
    MarkDirty();
}

// Catches moves made straight through the transform, past SetPosition. The position compared is
// the world one, so moving a parent counts too.
void BezierPoint::Update() {
    if (Same(Position(), lastPosition)) return;
    MarkDirty();
    lastPosition = Position();
}

void BezierCurve::Describe(Fields& fields) {
    fields.Optional("version", version);
    fields.Optional("resolution", resolution);
    fields.Optional("drawColor", drawColor);
    fields.Optional("close", close);
    fields.Optional("mirror", mirror);
    fields.Optional("axis", axis);
    fields.Optional("points", points);
}

void BezierCurve::Awake() {
    for (const Ref<BezierPoint>& point : points) {
        // BelongTo rather than SetCurve, which would append the point to the list a second time.
        if (point && !point->Curve()) point->BelongTo(this);
    }
    BezierCurveUpgrade::Upgrade(*this);
    // Set after the upgrade, since a changed resolution changes the sample counts and with them
    // the measured length.
    dirty = true;
}

void BezierCurveUpgrade::Upgrade(BezierCurve& curve) {
    if (curve.version > 1) return;
    const auto& points = curve.points;
    if (points.size() >= 2) {
        Log::Info("[BezierCurve upgrade] adapting curve resolution value for '{}'", curve.gameObject().Name());
        float shortest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // The int sample count selects the overload that ignores resolution, the very value
            // being converted here.
            shortest = std::min(
                shortest, BezierCurve::ApproximateLength(*points[i], *points[i + 1], BezierCurve::kUpgradeSamples));
        }
        // Two points in one place would make the resolution endless.
        if (shortest > 0) {
            Log::Info("Old resolution: {}, new resolution: {}", curve.resolution, curve.resolution / shortest);
            // With a resolution of 10 and a shortest segment of 4, the new resolution is 2.5.
            curve.resolution /= shortest;
        }
    }
    // Stamped even when nothing was scaled, so that the division can't happen twice.
    curve.version = 2;
}

// Four points make three segments, or four when closed. Fewer than two make none, closed or not.
int BezierCurve::SegmentCount() const {
    const int count = static_cast<int>(points.size());
    return count < 2 ? 0 : count - 1 + (close ? 1 : 0);
}

// The remainder wraps the closing segment: of four points, index 3 pairs the last with the first.
// Both entries are dereferenced, so neither may be null.
std::pair<const BezierPoint&, const BezierPoint&> BezierCurve::Segment(int index) const {
    const int count = static_cast<int>(points.size());
    return {*points[index], *points[(index + 1) % count]};
}

// The fraction is by length from segment to segment, but inside one it is used as the Bezier
// parameter as it stands, so equal steps of t need not cover equal distances there.
Vec3 BezierCurve::GetPointAt(float t) {
    const TBetweenPointsData between = GetTBetweenPoints(t);
    return GetPoint(*between.p1, *between.p2, between.t);
}

// The result has unit length only between two points of style None; otherwise its length varies,
// and a caller after a bare direction must normalize it.
Vec3 BezierCurve::GetTangentAt(float t) {
    const TBetweenPointsData between = GetTBetweenPoints(t);
    return GetTangent(*between.p1, *between.p2, between.t);
}

float BezierCurve::Length() {
    // A length of zero is never taken as cached, so such a curve is measured at each call.
    if (!dirty && length != 0) return length;
    length = 0;
    for (int i = 0; i < SegmentCount(); ++i) {
        const auto [p1, p2] = Segment(i);
        length += ApproximateLength(p1, p2, GetNumPoints(p1, p2, resolution));
    }
    dirty = false;
    return length;
}

// With segments of 30 and 10 metres the shares are 0.75 and 0.25, so t = 0.9 falls in the second,
// at (0.9 - 0.75) / 0.25 = 0.6.
TBetweenPointsData BezierCurve::GetTBetweenPoints(float t) {
    const int count = static_cast<int>(points.size());
    if (count < 2) throw Error("{} needs two points", Path());
    // Both ends are answered without measuring, and only after the count is known to be at least
    // two.
    if (t <= 0) return {points[0], points[1], 0};
    if (t >= 1)
        return close ? TBetweenPointsData{points.back(), points.front(), 1}
                     : TBetweenPointsData{points[count - 2], points.back(), 1};
    const float total = Length();
    for (int walk = 0; walk < kMostWalks; ++walk) {
        // Chords cut corners, so coarse shares may sum to less than t. Each further walk samples
        // finer, from 10 chords a segment up to 100.
        const int samples = kSegmentSamples * (walk + 1);
        float start = 0;
        for (int i = 0; i < SegmentCount(); ++i) {
            const auto [p1, p2] = Segment(i);
            const float share = ApproximateLength(p1, p2, samples) / total;
            const float end = start + share;
            // Because of the slack, the local fraction can come out a hair above 1.
            if (t < end || std::abs(t - end) < kShareSlack) {
                const TBetweenPointsData found{points[i], points[(i + 1) % count], (t - start) / share};
                if (!found.p1) Log::Error("p1 is null");
                if (!found.p2) Log::Error("p2 is null");
                return found;
            }
            start = end;
        }
    }
    // The coarse shares can add up to a little less than 1; what lies beyond them is the end of the last segment.
    const auto last = SegmentCount() - 1;
    return {points[last], points[(last + 1) % count], 1};
}

Vec3 BezierCurve::GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t) {
    return GetPoint(p1.Position(), p1.GlobalHandle2(), p2.Position(), p2.GlobalHandle1(), t);
}

// A handle lying on its own point counts as absent and lowers the degree. Without handles the
// straight formula keeps an even pace: at t = 0.25 it is a quarter of the way, where a cubic with
// doubled ends would be at 0.156.
Vec3 BezierCurve::GetPoint(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, float t) {
    const bool out = !Same(p1Handle2, p1);
    const bool in = !Same(p2Handle1, p2);
    if (out && in) return GetCubicCurvePoint(p1, p1Handle2, p2Handle1, p2, t);
    if (out) return GetQuadraticCurvePoint(p1, p1Handle2, p2, t);
    if (in) return GetQuadraticCurvePoint(p1, p2Handle1, p2, t);
    return GetLinearPoint(p1, p2, t);
}

// The weights sum to 1 for each t; at 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec3 BezierCurve::GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return p1 * (u * u * u) + p2 * (3 * u * u * t) + p3 * (3 * u * t * t) + p4 * (t * t * t);
}

Vec3 BezierCurve::GetQuadraticCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return p1 * (u * u) + p2 * (2 * u * t) + p3 * (t * t);
}

// Sums the Bernstein weights for degree n, one less than the number of points. The binomials go
// through int factorials, and with 32 bits 12! is the last that fits, so pass at most 13 points.
Vec3 BezierCurve::GetPoint(float t, std::span<const Vec3> points) {
    t = Clamp01(t);
    const int n = static_cast<int>(points.size()) - 1;
    Vec3 sum;
    for (int i = 0; i <= n; ++i) {
        sum += points[i] * (static_cast<float>(BinomialCoefficient(i, n)) * std::pow(1 - t, static_cast<float>(n - i)) *
                            std::pow(t, static_cast<float>(i)));
    }
    return sum;
}

Vec3 BezierCurve::GetTangent(const BezierPoint& bp1, const BezierPoint& bp2, float t) {
    if (bp1.handleStyle == HandleStyle::None && bp2.handleStyle == HandleStyle::None) {
        return Normalized(bp2.Position() - bp1.Position());
    }
    // Tangent takes its four points in order along the curve, the second handle before the end
    // point, unlike GetPoint, which takes the end point first.
    return Tangent(bp1.Position(), bp1.GlobalHandle2(), bp2.GlobalHandle1(), bp2.Position(), t);
}

// The derivative of the cubic, with t not clamped. It is 3(b - a) at 0 and 3(d - c) at 1; evenly
// spaced points 0, 1, 2, 3 give 3 throughout.
Vec3 BezierCurve::Tangent(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return (b - a) * 3.0f + (a - b * 2.0f + c) * (6 * t) + (-a + b * 3.0f - c * 3.0f + d) * (3 * t * t);
}

// Works in the space of the points' parent. Handles are added without the point's own rotation or
// scale, so the shape matches the world one only where a point has neither.
Vec3 BezierCurve::GetPointLocal(const BezierPoint& p1, const BezierPoint& p2, float t) {
    return GetPoint(p1.LocalPosition(), p1.LocalPosition() + p1.Handle2(), p2.LocalPosition(),
                    p2.LocalPosition() + p2.Handle1(), t);
}

Vec3 BezierCurve::GetLocalTangent(const BezierPoint& p1, const BezierPoint& p2, float t) {
    return Tangent(p1.LocalPosition(), p1.LocalPosition() + p1.Handle2(), p2.LocalPosition() + p2.Handle1(),
                   p2.LocalPosition(), t);
}

// Adds up numPoints chords, so it never exceeds the true length beyond rounding. One chord gives
// the straight distance between the ends.
float BezierCurve::ApproximateLength(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, int numPoints) {
    if (numPoints <= 0) return 0;
    float total = 0;
    Vec3 last = GetPoint(p1, p1Handle2, p2, p2Handle1, 0);
    for (int i = 1; i <= numPoints; ++i) {
        const Vec3 next = GetPoint(p1, p1Handle2, p2, p2Handle1, static_cast<float>(i) / static_cast<float>(numPoints));
        total += Distance(last, next);
        last = next;
    }
    return total;
}

float BezierCurve::ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int numPoints) {
    return ApproximateLength(p1.Position(), p1.GlobalHandle2(), p2.Position(), p2.GlobalHandle1(), numPoints);
}

// The type of the last argument picks the meaning: an int is a number of chords, a float a
// resolution.
float BezierCurve::ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, float resolution) {
    return ApproximateLength(p1, p2, GetNumPoints(p1, p2, resolution));
}

int BezierCurve::GetNumPoints(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, float resolution) {
    // The integer factor selects the overload with a fixed count; one taking a resolution would
    // lead back here.
    const float rough = ApproximateLength(p1, p1Handle2, p2, p2Handle1, RESOLUTION_TO_NUMPOINTS_FACTOR);
    // A rough length of 4 at resolution 5 gives 20 samples, while a tiny segment still gets 2.
    return std::max(2, static_cast<int>(std::nearbyint(rough * resolution)));
}

int BezierCurve::GetNumPoints(const BezierPoint& p1, const BezierPoint& p2, float resolution) {
    return GetNumPoints(p1.Position(), p1.GlobalHandle2(), p2.Position(), p2.GlobalHandle1(), resolution);
}

// Returns numPoints + 1 positions: 4 gives those at 0, 0.25, 0.5, 0.75 and 1. The ends are copied,
// not computed, so adjoining segments meet exactly.
std::vector<Vec3> BezierCurve::Interpolate(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, int numPoints) {
    std::vector<Vec3> samples{p1};
    for (int i = 1; i < numPoints; ++i) {
        samples.push_back(
            GetPoint(p1, p1Handle2, p2, p2Handle1, static_cast<float>(i) / static_cast<float>(numPoints)));
    }
    samples.push_back(p2);
    return samples;
}

std::vector<Vec3> BezierCurve::Interpolate(Vec3 p1, Vec3 p1Handle2, Vec3 p2, Vec3 p2Handle1, float resolution) {
    return Interpolate(p1, p1Handle2, p2, p2Handle1, GetNumPoints(p1, p1Handle2, p2, p2Handle1, resolution));
}

// Only lists the point, without checking for duplicates or setting its curve; the caller sees to
// both.
void BezierCurve::AddPoint(BezierPoint& point) {
    points.emplace_back(&point);
    dirty = true;
}

// The index may run from 0 to the number of points, where it appends.
void BezierCurve::InsertPoint(int index, BezierPoint& point) {
    points.insert(points.begin() + index, Ref<BezierPoint>(&point));
    dirty = true;
}

// The new point knows its curve but isn't listed yet; AddPointAt and InsertPointAt do that next.
Ref<BezierPoint> BezierCurve::CreatePointAt(Vec3 position) {
    const Ref<GameObject> object = GameObject::Create(fmt::format("Point {}", points.size()), transform());
    object->transform().SetPosition(position);
    return object->AddComponent<BezierPoint>([&](BezierPoint& point) { point.BelongTo(this); });
}

Ref<BezierPoint> BezierCurve::AddPointAt(Vec3 position) {
    const Ref<BezierPoint> point = CreatePointAt(position);
    AddPoint(*point);
    return point;
}

Ref<BezierPoint> BezierCurve::AddPointBehind(Vec3 position) { return InsertPointAt(0, position); }

Ref<BezierPoint> BezierCurve::InsertPointAt(int index, Vec3 position) {
    const Ref<BezierPoint> point = CreatePointAt(position);
    // Keeps the object's place among its siblings in step with its place in the list.
    point->transform().SetSiblingIndex(index);
    InsertPoint(index, *point);
    return point;
}

// A point that isn't listed is ignored. The point's own link to the curve is left as it is.
void BezierCurve::RemovePoint(const BezierPoint& point) {
    const int index = GetPointIndex(point);
    if (index >= 0) RemovePoint(index);
}

void BezierCurve::RemovePoint(int index) {
    points.erase(points.begin() + index);
    dirty = false;
}

void BezierCurve::CleanupNullPoints() {
    std::erase_if(points, [](const Ref<BezierPoint>& point) { return !point; });
    dirty = false;
}

// Compares identity, not position, so points in the same place stay distinct.
int BezierCurve::GetPointIndex(const BezierPoint& point) const {
    for (int i = 0; i < PointCount(); ++i) {
        if (points[i].Get() == &point) return i;
    }
    return -1;
}

void BezierCurve::SnapAllNodesToAxis(Axis snapped) {
    const int c = Part(snapped);
    for (const Ref<BezierPoint>& point : points) {
        Vec3 local = point->LocalPosition();
        local[c] = 0;
        point->SetLocalPosition(local);
        Vec3 in = point->Handle1();
        Vec3 out = point->Handle2();
        // With c = 1, a handle of (2, 5, 3) becomes (2, 0, 3).
        in[c] = out[c] = 0;
        const HandleStyle style = point->handleStyle;
        // While Broken, each setter leaves the other handle alone and a style of None isn't
        // changed by it. The point's own style is put back afterwards.
        point->handleStyle = HandleStyle::Broken;
        point->SetHandle1(in);
        point->SetHandle2(out);
        point->handleStyle = style;
    }
}

void BezierCurve::MirrorAllNodesAroundAxis(Axis mirrored) {
    const int c = Part(mirrored);
    for (const Ref<BezierPoint>& point : points) {
        Vec3 local = point->LocalPosition();
        local[c] = -local[c];
        point->SetLocalPosition(local);
        Vec3 in = point->Handle1();
        in[c] = -in[c];
        const HandleStyle style = point->handleStyle;
        point->handleStyle = HandleStyle::Broken;
        point->SetHandle1(in);
        point->handleStyle = style;
    }
}

// Works on a copy, so the caller's vector keeps its value.
Vec3 BezierCurve::GetMirroredPoint(Vec3 point, Axis mirrored) {
    point[Part(mirrored)] = -point[Part(mirrored)];
    return point;
}

void BezierCurve::SetClose(bool value) {
    // Compared before the assignment, since closing or opening adds or drops a segment and so
    // changes the length.
    if (value != close) dirty = true;
    close = value;
}

void BezierCurve::SetMirror(bool value) {
    if (value != mirror) dirty = true;
    mirror = value;
}

void BezierCurve::SetAxis(Axis value) {
    if (value != axis) dirty = true;
    axis = value;
}

}  // namespace dentwell
