// The camera, the light direction, the central projection onto the picture plane
// and the vector helpers they share. Angles arrive in degrees; every intermediate
// is formed in extended precision and rounded to double where it is stored.

#include "render/view3d.h"

#include "numbers/float_fault.h"

#include <cmath>
#include <utility>

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kOneOver180 = 1.0L / 180;
// Vectors shorter than this have no direction worth a cosine.
constexpr long double kShortestDirected = 1e-25L;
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

// B - A, the vector from A to B.
TVector3 Difference(TVector3 a, TVector3 b)
{
    TVector3 out;
    out.x = static_cast<long double>(b.x) - a.x;
    out.y = static_cast<long double>(b.y) - a.y;
    out.z = static_cast<long double>(b.z) - a.z;
    CheckFault(out.x, out.y, out.z);
    return out;
}

double DotOf(TVector3 a, TVector3 b)
{
    double dot = static_cast<long double>(a.x) * b.x + static_cast<long double>(a.y) * b.y +
                 static_cast<long double>(a.z) * b.z;
    CheckFault(dot);
    return dot;
}

double LengthOf(TVector3 a)
{
    double length = sqrtl(static_cast<long double>(a.x) * a.x + static_cast<long double>(a.y) * a.y +
                          static_cast<long double>(a.z) * a.z);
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

} // namespace

void TView3D::SetCamera(TVector3& eyeOut, double Alfa, double Beta, double Dist)
{
    const long double alpha = Radians(Alfa);
    const long double beta = Radians(Beta);

    // The eye at distance Dist toward (alpha, beta).
    TVector3 eye;
    eye.x = cosl(alpha) * Dist * cosl(beta);
    eye.y = sinl(alpha) * Dist * cosl(beta);
    eye.z = sinl(beta) * Dist;
    CheckFault(eye.x, eye.y, eye.z);
    eyeOut = eye;

    // Ordering a NaN azimuth is the invalid operation, whichever compare the
    // compiler picks; it also keeps every comparison below meaningful.
    if (std::isnan(Alfa)) throw FloatFault(FaultKind::InvalidOperation);

    // The axes are built for an azimuth of at most 90; larger ones are turned
    // back by up to two quarter turns (above 270 one stays above 90).
    double a = Alfa;
    if (a > 90) a = static_cast<long double>(a) - 90;
    if (a > 90) a = static_cast<long double>(a) - 90;

    const TVector3 V = DirectionOf(Radians(a), beta);
    ViewDir = V;

    // Where the plane through V normal to V meets the three axes.
    const TVector3 origin;
    TVector3 Ix, Iy, Iz;
    Ix.x = AxisIntercept(V.x);
    Iy.y = AxisIntercept(V.y);
    Iz.z = AxisIntercept(V.z);

    // Angles of the triangles V-Ix-Iz, V-Iy-Iz, O-Ix-V and O-Iy-V.
    const double c1 = UnguardedCosine(Difference(V, Ix), Difference(V, Iz));
    const double c2 = UnguardedCosine(Difference(V, Iy), Difference(V, Iz));
    const double c3 = UnguardedCosine(Difference(Ix, origin), Difference(Ix, V));
    const double c4 = UnguardedCosine(Difference(Iy, origin), Difference(Iy, V));

    // Rows world x, y, z; columns picture u (right) and v (up).
    ProjMatrix[0][0] = -static_cast<long double>(c3) * SineOfCosine(c1);
    ProjMatrix[0][1] = static_cast<long double>(c3) * c1;
    ProjMatrix[1][0] = c4 * SineOfCosine(c2);
    ProjMatrix[1][1] = static_cast<long double>(c4) * c2;
    ProjMatrix[2][0] = 0;
    ProjMatrix[2][1] = cosl(beta);

    if (!(Alfa > 90)) return;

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
    const TVector3 E = Eye;
    const TVector3 N = ViewDir;
    // Minus the eye's distance along the view direction.
    double n = -(static_cast<long double>(N.x) * E.x) - static_cast<long double>(N.y) * E.y -
                     static_cast<long double>(N.z) * E.z;
    CheckFault(n);
    // P relative to the eye, and its depth along the view direction.
    const long double toPx = static_cast<long double>(P.x) - E.x;
    const long double toPy = static_cast<long double>(P.y) - E.y;
    const long double toPz = static_cast<long double>(P.z) - E.z;
    const long double d = toPx * N.x + toPy * N.y + toPz * N.z;
    // Line parameter of the plane crossing: a point at the eye's depth has none.
    double t = n / d;
    CheckFault(t);
    TVector3 projected;
    projected.x = toPx * t + E.x;
    projected.y = toPy * t + E.y;
    projected.z = toPz * t + E.z;
    CheckFault(projected.x, projected.y, projected.z);
    Q = projected;
}

void TView3D::PlaneTo2D(TVector3 P, TPlanePoint& S)
{
    TPlanePoint plane;
    plane.u = static_cast<long double>(ProjMatrix[0][0]) * P.x + static_cast<long double>(ProjMatrix[1][0]) * P.y +
              static_cast<long double>(ProjMatrix[2][0]) * P.z;
    plane.v = static_cast<long double>(ProjMatrix[0][1]) * P.x + static_cast<long double>(ProjMatrix[1][1]) * P.y +
              static_cast<long double>(ProjMatrix[2][1]) * P.z;
    CheckFault(plane.u, plane.v);
    S = plane;
}

void TView3D::VecSub(TVector3 A, TVector3 B, TVector3& Out) { Out = Difference(A, B); }

double TView3D::Dot(TVector3 A, TVector3 B) { return DotOf(A, B); }

void TView3D::Cross(TVector3 A, TVector3 B, TVector3& Out)
{
    TVector3 cross;
    cross.x = static_cast<long double>(A.y) * B.z - static_cast<long double>(B.y) * A.z;
    cross.y = static_cast<long double>(A.z) * B.x - static_cast<long double>(A.x) * B.z;
    cross.z = static_cast<long double>(A.x) * B.y - static_cast<long double>(B.x) * A.y;
    CheckFault(cross.x, cross.y, cross.z);
    Out = cross;
}

double TView3D::VecLen(TVector3 A) { return LengthOf(A); }

double TView3D::CosAngle(TVector3 A, TVector3 B)
{
    const double lengthA = LengthOf(A);
    if (lengthA < kShortestDirected) return 0;
    const double lengthB = LengthOf(B);
    if (lengthB < kShortestDirected) return 0;
    const long double cosine = DotOf(A, B) / static_cast<long double>(lengthA) / lengthB;
    return static_cast<double>(cosine);
}
