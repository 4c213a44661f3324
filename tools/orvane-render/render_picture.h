#pragma once
// The render: the given panel texts, the full render or the animation, the picture
// written.

#include "orvane-render/command_line.h"
#include "orvane-render/frame_folder.h"

#include <optional>

// The panel texts and picture options to draw: the surface file's, then the
// options' over them. Returns false (with a message on standard error) when the
// file cannot be used.
bool CollectTexts(const TToolCommand& command, TGivenTexts& texts, TPictureOptions& picture);

// Reports on standard error what went wrong; returns the exit status. Throws
// RenderStopped, with nothing written, when a stop is asked.
int RenderPicture(const TToolCommand& command);

// What every render starts with: the panel texts and picture options to draw (the
// surface file's, then the options' over them) and the folder for --frames, made if asked for. Returns
// kExitDone, or the exit status when either cannot be had (said on standard error).
int PrepareRender(const TToolCommand& command, TGivenTexts& texts, TPictureOptions& picture,
                  std::optional<TFrameFolder>& frames);
