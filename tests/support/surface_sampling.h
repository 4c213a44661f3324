#pragma once
// The surface sampling of one render done two ways, for comparing them: the sampler
// (render/facets.h), which runs prepared formulas, remembers corners and tests the fault
// flags once per facet; and the sampling written out with the literal engine, every
// corner through Evaluate and a test of the flags after every step, kept as the
// reference the sampler must equal. Both are asked for the same bands in the same order,
// as a render asks, and write into a buffer of zeros of the same size, so a faulted
// facet's record holds what was written before the fault and the records past the last
// one stay zero.

#include "formula/Calcul.h"
#include "formula/formula_variables.h"
#include "numbers/float_fault.h"
#include "render/facets.h"
#include "render/view3d.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What one sampling left: the buffer, the counts, and how and where it ended.
struct TSurfaceSampling {
    std::vector<TFacet> Buffer;  // the whole buffer afterwards; the rod's records stay zero
    int Count = kRodFacetCount;  // facets made, rod included
    int Bands = 0;               // bands that made a facet and ended without a fault
    bool BufferFull = false;
    std::optional<FaultKind> Fault;  // the fault that ended the sampling
    std::optional<TFormulaFailure> FirstFailure;
    double EndR = 0;  // ParamR and ParamS when the sampling ended
    double EndS = 0;
};

// The sampling as written, with TSurfaceSampler's interface: every corner through
// Evaluate, a flag test after each step, a facet only while the buffer has room for it.
class TLiteralSurfaceSampler {
public:
    TLiteralSurfaceSampler(std::span<TFacet> facets, const TView3D& view, TFormulaVariables& variables,
                           const TSurfaceFormulas& formulas)
        : facets_(facets), view_(view), variables_(variables), formulas_(formulas)
    {
    }

    bool SampleBand()
    {
        variables_.ParamS = view_.S1;
        const int bandFirst = count_;
        do {
            if (static_cast<std::size_t>(count_) >= facets_.size()) {
                bufferFull_ = true;
                break;
            }
            TFacet& facet = facets_[static_cast<std::size_t>(count_)];
            EvaluateCorner(facet.Vertex[0]);
            facet.EyeDist2 = EyeDistance2(view_.Eye, facet.Vertex[0]);
            AdvanceParameter(variables_.ParamS, view_.SStep);
            EvaluateCorner(facet.Vertex[1]);
            AdvanceParameter(variables_.ParamR, view_.RStep);
            EvaluateCorner(facet.Vertex[2]);
            AdvanceParameter(variables_.ParamS, -view_.SStep);
            EvaluateCorner(facet.Vertex[3]);
            ++count_;
            AdvanceParameter(variables_.ParamR, -view_.RStep);
            AdvanceParameter(variables_.ParamS, view_.SStep);
        } while (variables_.ParamS <= view_.S2);
        if (count_ > bandFirst)
            ++bands_;
        return !bufferFull_;
    }

    int Count() const { return count_; }
    int Bands() const { return bands_; }
    bool BufferFull() const { return bufferFull_; }
    const std::optional<TFormulaFailure>& FirstFailure() const { return firstFailure_; }

private:
    void EvaluateCorner(TVector3& vertex)
    {
        EvaluateCoordinate(formulas_.X, 'x', vertex.x);
        EvaluateCoordinate(formulas_.Y, 'y', vertex.y);
        EvaluateCoordinate(formulas_.Z, 'z', vertex.z);
    }

    void EvaluateCoordinate(std::string_view formula, char coordinate, double& value)
    {
        Evaluate(variables_, formula, value, error_);
        if (error_ != TFormulaError::None && !firstFailure_)
            firstFailure_ = TFormulaFailure{coordinate, error_, variables_.ParamR, variables_.ParamS};
    }

    std::span<TFacet> facets_;
    const TView3D& view_;
    TFormulaVariables& variables_;
    TSurfaceFormulas formulas_;
    TFormulaError error_ = TFormulaError::None;
    std::optional<TFormulaFailure> firstFailure_;
    int count_ = kRodFacetCount;
    int bands_ = 0;
    bool bufferFull_ = false;
};

// How the bands are asked for: as the full render asks (from r = R1, band after band
// while there is room and r, stepped on, is not above R2), or as the build-up animation
// asks (frames that sample the previous frame's last band again and the next one, until
// the buffer is full, r stops moving up or the frame's end passes R2).
enum class TBandOrder { Render, Animation };

// The sampling of view's surface by Sampler (TSurfaceSampler or TLiteralSurfaceSampler)
// into a buffer of capacity records, from clear flags, bands in the given order. The
// view's limits, steps and Eye must be set.
template <class Sampler>
TSurfaceSampling SampleSurface(TView3D& view, const TSurfaceFormulas& formulas, int capacity,
                               TBandOrder order = TBandOrder::Render)
{
    TSurfaceSampling sampling;
    sampling.Buffer.resize(static_cast<std::size_t>(capacity));
    TFormulaVariables variables;
    ClearFaultFlags();
    Sampler sampler(sampling.Buffer, view, variables, formulas);
    try {
        if (order == TBandOrder::Render) {
            variables.ParamR = view.R1;
            while (sampler.SampleBand()) {
                AdvanceParameter(variables.ParamR, view.RStep);
                if (!(variables.ParamR <= view.R2))
                    break;
            }
        } else {
            double bandStart = view.R1;
            double bandEnd = view.R1;
            bool ended = false;  // the buffer is full or r did not move up
            do {
                variables.ParamR = bandStart;
                do {
                    const double bandR = variables.ParamR;
                    ended = !sampler.SampleBand();
                    if (ended)
                        break;
                    AdvanceParameter(variables.ParamR, view.RStep);
                    ended = !(variables.ParamR > bandR);
                } while (!ended && variables.ParamR <= bandEnd);
                if (ended)
                    break;
                bandStart = bandEnd;
                AdvanceParameter(bandEnd, view.RStep);
            } while (bandEnd <= view.R2);
        }
    } catch (const FloatFault& fault) {
        sampling.Fault = fault.Kind();
    }
    sampling.Count = sampler.Count();
    sampling.Bands = sampler.Bands();
    sampling.BufferFull = sampler.BufferFull();
    sampling.FirstFailure = sampler.FirstFailure();
    sampling.EndR = variables.ParamR;
    sampling.EndS = variables.ParamS;
    return sampling;
}

namespace surface_sampling_detail {

// A double as its bits and its value, so that -0 and NaN payloads show.
inline std::string Shown(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%016llx (%.17g)",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)), value);
    return text;
}

inline std::string Shown(const std::optional<FaultKind>& fault)
{
    return fault ? FloatFault(*fault).Message() : "none";
}

inline std::string Shown(const std::optional<TFormulaFailure>& failure)
{
    if (!failure)
        return "none";
    return std::string(1, failure->Coordinate) + " \"" + std::string(FormulaErrorText(failure->Error)) + "\" at r " +
           Shown(failure->R) + " s " + Shown(failure->S);
}

inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

inline bool SameFailure(const std::optional<TFormulaFailure>& a, const std::optional<TFormulaFailure>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->Coordinate == b->Coordinate && a->Error == b->Error && SameBits(a->R, b->R) && SameBits(a->S, b->S);
}

// "" when every value of record a has the bits of b's, else the first that differs.
inline std::string RecordDifference(const TFacet& a, const TFacet& b)
{
    for (int v = 0; v < 4; ++v) {
        const double aValues[] = {a.Vertex[v].x, a.Vertex[v].y, a.Vertex[v].z};
        const double bValues[] = {b.Vertex[v].x, b.Vertex[v].y, b.Vertex[v].z};
        for (int c = 0; c < 3; ++c) {
            if (!SameBits(aValues[c], bValues[c]))
                return "vertex " + std::to_string(v) + " " + "xyz"[c] + ": " + Shown(aValues[c]) + " against " +
                       Shown(bValues[c]);
        }
    }
    if (!SameBits(a.EyeDist2, b.EyeDist2))
        return "EyeDist2: " + Shown(a.EyeDist2) + " against " + Shown(b.EyeDist2);
    return "";
}

}  // namespace surface_sampling_detail

// "" when sampler and literal agree in every bit, else what first differs, the
// sampler's value before the literal one's.
inline std::string SamplingDifference(const TSurfaceSampling& sampler, const TSurfaceSampling& literal)
{
    using namespace surface_sampling_detail;
    const auto differ = [](const char* what, const std::string& a, const std::string& b) {
        return std::string(what) + ": " + a + " against " + b;
    };
    if (sampler.Fault != literal.Fault)
        return differ("fault", Shown(sampler.Fault), Shown(literal.Fault));
    if (!SameFailure(sampler.FirstFailure, literal.FirstFailure))
        return differ("first failure", Shown(sampler.FirstFailure), Shown(literal.FirstFailure));
    if (sampler.Count != literal.Count)
        return differ("count", std::to_string(sampler.Count), std::to_string(literal.Count));
    if (sampler.Bands != literal.Bands)
        return differ("bands", std::to_string(sampler.Bands), std::to_string(literal.Bands));
    if (sampler.BufferFull != literal.BufferFull)
        return differ("buffer full", std::to_string(sampler.BufferFull), std::to_string(literal.BufferFull));
    if (!SameBits(sampler.EndR, literal.EndR))
        return differ("r at the end", Shown(sampler.EndR), Shown(literal.EndR));
    if (!SameBits(sampler.EndS, literal.EndS))
        return differ("s at the end", Shown(sampler.EndS), Shown(literal.EndS));
    if (sampler.Buffer.size() != literal.Buffer.size())
        return differ("buffer size", std::to_string(sampler.Buffer.size()), std::to_string(literal.Buffer.size()));
    for (std::size_t i = 0; i < sampler.Buffer.size(); ++i) {
        const std::string difference = RecordDifference(sampler.Buffer[i], literal.Buffer[i]);
        if (!difference.empty())
            return "facet " + std::to_string(i) + " " + difference;
    }
    return "";
}
