#pragma once
// Where in a render a floating-point fault happened, as far as the render knows:
// the render marks its stages, and the fault that ends one carries its place out
// to whoever words it (panel/render_status.h).

#include "numbers/float_fault.h"

struct TFaultPlace {
    enum class TStage {
        WorldWindow,  // the mapping of the world window to pixels (SetWindow)
        Camera,       // the eye and the projection plane (SetCamera)
        Formula,      // evaluating one coordinate's formula at R, S
        Projection,   // painting: the facets projected through the camera to pixels
    };
    TStage Stage = TStage::Formula;
    char Coordinate = 0;  // Formula: 'x', 'y' or 'z'
    double R = 0;         // Formula: the parameters it was evaluated at
    double S = 0;
    double T = 0;  // Formula: the surface's parameters then (told where not 0)
    double J = 0;
    double C = 0;
    double X1 = 0;  // WorldWindow: the window's edges as the render held them
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
};

// A FloatFault with the place where it happened; caught as a FloatFault it is the
// same fault, with the same message.
class TPlacedFault : public FloatFault {
public:
    TPlacedFault(const FloatFault& fault, const TFaultPlace& place) : FloatFault(fault), place_(place) {}
    const TFaultPlace& Place() const { return place_; }

private:
    TFaultPlace place_;
};

// Runs work; a FloatFault that ends it without a place yet ends it again with
// place (a TPlacedFault). Costs nothing while no fault is thrown.
template <class Work>
void RunAtPlace(const TFaultPlace& place, Work&& work)
{
    try {
        work();
    } catch (const TPlacedFault&) {
        throw;
    } catch (const FloatFault& fault) {
        throw TPlacedFault(fault, place);
    }
}
