#pragma once
// Turning the view by hand: the viewing angles that a drag on the picture, an
// arrow key or a standard view asks for, written into the spin edits' texts as a
// user would type them, passing over angles the camera cannot show.

#include "panel/panel_texts.h"
#include "panel/spin_value.h"

#include <cstdint>
#include <optional>

// The two viewing angles as the spin edits hold them, in whole degrees.
struct TViewAngles {
    std::int64_t Alfa = 0;  // horizontal: azimuth from the x axis toward y
    std::int64_t Beta = 0;  // vertical: elevation above the xy-plane
    bool operator==(const TViewAngles&) const = default;
};

// A drag across the picture's whole width turns the view by this many degrees.
inline constexpr int kDragTurnDegrees = 180;
// The horizontal angle a hand sets wraps within 0 to 359; the vertical one stays
// within -90 to 90, so the surface is seen from every side, above and below.
inline constexpr std::int64_t kFullTurn = 360;
inline constexpr std::int64_t kLowestBeta = -90;
inline constexpr std::int64_t kHighestBeta = 90;
// The same ranges for the spin edits' arrows, stepping on from a value a hand wrote.
inline constexpr THandRange kAlfaHandRange{0, static_cast<std::int32_t>(kFullTurn - 1), true};
inline constexpr THandRange kBetaHandRange{static_cast<std::int32_t>(kLowestBeta),
                                           static_cast<std::int32_t>(kHighestBeta), false};

// The angles of texts' spin edits as a render reads them (an unreadable text as 0).
TViewAngles HeldAngles(const TPanelTexts& texts);

// texts with the spin edits' texts set to angles, as typed ("-30", "275").
TPanelTexts WithAngles(TPanelTexts texts, TViewAngles angles);

// Whether the camera shows a view from the spin values angles as a render reads
// them: SetCamera raises no fault and its picture axes are the view's right and
// up axes (not mirrored, not collapsed), as for the angles the arrows reach.
bool CameraShows(TViewAngles angles);

// angles with Alfa wrapped into 0..359 and Beta brought into -90..90; with snap,
// both first rounded to the nearest multiple of the spin edits' step (halves
// away from zero).
TViewAngles InTurnRange(TViewAngles angles, bool snap);

// wanted (in turn range) if the camera shows it; otherwise the nearest angles in
// turn range that it shows, stepping by step degrees away from from along the
// way the view was turning (Alfa first, then Beta toward 0); from itself when
// none is found.
TViewAngles ShowableAngles(TViewAngles wanted, TViewAngles from, int step);

// The angles start turned by dAlfa and dBeta degrees, in turn range and shown by
// the camera (stepping on by the same step past angles it cannot show).
TViewAngles TurnedAngles(TViewAngles start, std::int64_t dAlfa, std::int64_t dBeta);

// A drag that turns the view: the angles at the press, then those the pointer
// asks for as it moves. A drag to the right turns the surface's near side to the
// right (Alfa falls), a drag downward tilts its top toward the eye (Beta rises).
class TTurnDrag {
public:
    explicit TTurnDrag(TViewAngles atPress) : atPress_(atPress), shown_(atPress) {}

    // The angles for the pointer dx, dy pixels (right, down) from the press on a
    // picture pictureWidth pixels wide (> 0), snapped to the step with snap;
    // nullopt while they stay the angles last returned (or those at the press).
    std::optional<TViewAngles> MoveTo(double dx, double dy, int pictureWidth, bool snap);

    // The angles last returned, or those at the press.
    TViewAngles Shown() const { return shown_; }

private:
    TViewAngles atPress_;
    TViewAngles shown_;
};
