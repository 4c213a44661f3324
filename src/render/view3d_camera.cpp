// The camera, the light direction, the central projection onto the picture plane
// and the vector helpers they share. Angles arrive in degrees; every intermediate
// is formed in extended precision and rounded to double where it is stored.

#include "render/view3d.h"

#include "numbers/float_fault.h"
#include "render/view3d_arithmetic.h"

#include <cmath>
#include <utility>

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kOneOver180 = 1.0L / 180;
// Alfa above 90 and below 270 is turned back by at most two quarter turns.
constexpr int kMaxQuarterTurns = 2;

// Degrees to radians, by pi first and then by 1/180.
long double Radians(double degrees) { return degrees * kPi * kOneOver180; }

// The unit vector at azimuth alpha and elevation beta (radians), stored as
// doubles. An infinite angle has no sine: the invalid operation.
TVector3 DirectionOf(long double alpha, long double beta)
{
    TVector3 direction;
    direction.x = cosl(alpha) * cosl(beta);
    direction.y = sinl(alpha) * cosl(beta);
    direction.z = sinl(beta);
    CheckFault(direction.x, direction.y, direction.z);
    return direction;
}

// The vector helpers with the fault test after each.
TVector3 CheckedDifference(TVector3 a, TVector3 b)
{
    TVector3 out = Difference(a, b);
    CheckFault(out.x, out.y, out.z);
    return out;
}

double DotOf(TVector3 a, TVector3 b)
{
    double dot = DotProduct(a, b);
    CheckFault(dot);
    return dot;
}

double LengthOf(TVector3 a)
{
    double length = Length(a);
    CheckFault(length);
    return length;
}

// Dot(p, q) / |p| / |q| with no guard: a zero length is the division-by-zero
// fault (or invalid, for 0 / 0). Stored as a double.
double UnguardedCosine(TVector3 p, TVector3 q)
{
    const double dot = DotOf(p, q);
    long double cosine = dot / static_cast<long double>(LengthOf(p));
    CheckFault(cosine);
    cosine = cosine / LengthOf(q);
    CheckFault(cosine);
    return static_cast<double>(cosine);
}

// sqrt(1 - c * c), the sine belonging to cosine c; |c| > 1 is the invalid operation.
long double SineOfCosine(double c)
{
    long double sine = sqrtl(1.0L - static_cast<long double>(c) * c);
    CheckFault(sine);
    return sine;
}

// 1 / component, where the plane through V normal to V meets an axis.
double AxisIntercept(double component)
{
    double intercept = 1.0L / component;
    CheckFault(intercept);
    return intercept;
}

}  // namespace

void TView3D::SetCamera(TVector3& Eye, double Alfa, double Beta, double Dist)
{
    const long double alpha = Radians(Alfa);
    const long double beta = Radians(Beta);

    // The eye at distance Dist toward (alpha, beta).
    TVector3 eye;
    eye.x = cosl(alpha) * Dist * cosl(beta);
    eye.y = sinl(alpha) * Dist * cosl(beta);
    eye.z = sinl(beta) * Dist;
    CheckFault(eye.x, eye.y, eye.z);
    Eye = eye;

    // Ordering a NaN azimuth is the invalid operation, whichever compare the
    // compiler picks; it also keeps every comparison below meaningful.
    if (std::isnan(Alfa))
        throw FloatFault(FaultKind::InvalidOperation);

    // The axes are built for an azimuth of at most 90; larger ones are turned
    // back by up to two quarter turns (above 270 one stays above 90).
    double a = Alfa;
    if (a > 90)
        a = static_cast<long double>(a) - 90;
    if (a > 90)
        a = static_cast<long double>(a) - 90;

    const TVector3 V = DirectionOf(Radians(a), beta);
    ViewDir = V;

    // Where the plane through V normal to V meets the three axes.
    const TVector3 origin;
    TVector3 Ix, Iy, Iz;
    Ix.x = AxisIntercept(V.x);
    Iy.y = AxisIntercept(V.y);
    Iz.z = AxisIntercept(V.z);

    // Angles of the triangles V-Ix-Iz, V-Iy-Iz, O-Ix-V and O-Iy-V.
    const double c1 = UnguardedCosine(CheckedDifference(Ix, V), CheckedDifference(Iz, V));
    const double c2 = UnguardedCosine(CheckedDifference(Iy, V), CheckedDifference(Iz, V));
    const double c3 = UnguardedCosine(CheckedDifference(origin, Ix), CheckedDifference(V, Ix));
    const double c4 = UnguardedCosine(CheckedDifference(origin, Iy), CheckedDifference(V, Iy));

    // Rows world x, y, z; columns picture u (right) and v (up).
    ProjMatrix[0][0] = -static_cast<long double>(c3) * SineOfCosine(c1);
    ProjMatrix[0][1] = static_cast<long double>(c3) * c1;
    ProjMatrix[1][0] = c4 * SineOfCosine(c2);
    ProjMatrix[1][1] = static_cast<long double>(c4) * c2;
    ProjMatrix[2][0] = 0;
    ProjMatrix[2][1] = cosl(beta);

    if (!(Alfa > 90))
        return;

    // Turn the picture axes back to the true azimuth.
    ViewDir = DirectionOf(alpha, beta);
    if (Alfa >= 270) {
        ProjMatrix[0][0] = -ProjMatrix[0][0];
        ProjMatrix[1][1] = -ProjMatrix[1][1];
        return;
    }
    // One quarter turn of the azimuth per pass: the new row x is minus the old
    // row y, the new row y the old row x. The pass count bounds the loop whatever
    // the arithmetic gives.
    double turned = Alfa;
    int passes = 0;
    do {
        turned = static_cast<long double>(turned) - 90;
        std::swap(ProjMatrix[0], ProjMatrix[1]);
        ProjMatrix[0][0] = -ProjMatrix[0][0];
        ProjMatrix[0][1] = -ProjMatrix[0][1];
        ++passes;
    } while (!(turned < 90) && passes < kMaxQuarterTurns);
}

void TView3D::AnglesToVector(TVector3& V, double A, double B) { V = DirectionOf(Radians(A), Radians(B)); }

void TView3D::CentralProject(TVector3 P, TVector3& Q)
{
    double n = ProjectionNumerator(Eye, ViewDir);
    CheckFault(n);
    // P relative to the eye; the line parameter of the plane crossing: a point at
    // the eye's depth has none.
    const TEyeRay ray = RayTo(Eye, P);
    double t = RayParameter(ray, ViewDir, n);
    CheckFault(t);
    TVector3 projected = PointOnRay(ray, t, Eye);
    CheckFault(projected.x, projected.y, projected.z);
    Q = projected;
}

void TView3D::PlaneTo2D(TVector3 P, TPlanePoint& S)
{
    TPlanePoint plane = PlaneCoordinates(ProjMatrix, P);
    CheckFault(plane.u, plane.v);
    S = plane;
}

void TView3D::VecSub(TVector3 A, TVector3 B, TVector3& Out)
{
    Out = CheckedDifference(B, A);
}  // B - A, as VecSub names it

double TView3D::Dot(TVector3 A, TVector3 B) { return DotOf(A, B); }

void TView3D::Cross(TVector3 A, TVector3 B, TVector3& Out)
{
    TVector3 cross = CrossProduct(A, B);
    CheckFault(cross.x, cross.y, cross.z);
    Out = cross;
}

double TView3D::VecLen(TVector3 A) { return LengthOf(A); }

double TView3D::CosAngle(TVector3 A, TVector3 B)
{
    return CosAngleOf(A, B, [](double& value) { CheckFault(value); });
}
