#pragma once
// An animation of whole renders (the turntable, the morph) written as one GIF:
// what went wrong in a frame told once on standard error, not once a frame; each
// frame also into --frames DIR when given.

#include "export/gif_writer.h"
#include "orvane-render/command_line.h"
#include "orvane-render/frame_folder.h"
#include "panel/headless_panel.h"

#include <optional>
#include <set>
#include <string>

class TFrameAnimation {
public:
    // The GIF the command's output names, held as timing says; frames: the
    // folder of --frames, if any.
    TFrameAnimation(const TToolCommand& command, TGifTiming timing, std::optional<TFrameFolder>& frames);

    // One frame drawn by panel: y2Fault and run as its SetY2 and render ended; drawnAt
    // names the option that made the frame ("--alfa 35") in a fault's message. A
    // render that a stop request ended throws RenderStopped, so that the frames still
    // to come are not drawn and the GIF is never written.
    void Add(const THeadlessPanel& panel, const std::string& y2Fault, const TPanelRunResult& run,
             const std::string& drawnAt);

    // Writes the GIF; returns the exit status.
    int Finish();

private:
    void Report(const std::string& message);

    const TToolCommand& command_;
    TGifWriter gif_;
    std::optional<TFrameFolder>& frames_;
    std::set<std::string> reported_;
    bool faulted_ = false;
    bool anyStatus_ = false;
};
