/*
 * Runs a long job with a busy cursor and a status line, and turns a RenderStopped from the job
 * into a false result.
 */
#include "program/export_beside_ui.h"

#include "run/stop_request.h"
#include "platform/beside_ui.h"
#include "platform/busy_cursor.h"
#include "platform/controls.h"

bool RunExportBesideUi(const std::function<void()>& work, const std::function<std::string()>& progress,
                       TStaticText& status, TControl* stopOver)
{
    // Both guards are locals, so their destructors also run when work throws.
    const TStopRequestWithdrawn withdrawn;
    const TBusyCursor busy;
    TLongWorkDisplay display;
    display.Show = [&] { status.SetCaption(progress() + " Esc or Stop ends it."); };
    display.Update = display.Show;
    display.Hide = [&] { status.SetCaption(""); };
    display.StopOver = stopOver;
    try {
        RunBesideUi([&](const TOnUiThread&) { work(); }, display);
    } catch (const RenderStopped&) {
        return false;
    }
    return true;
}
