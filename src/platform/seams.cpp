/*
 * Keeps one process-wide set of seams, which a scope saves whole, overlays with its own and puts
 * back at its end.
 */
#include "platform/seams.h"

namespace {

TSeams& Installed()
{
    static TSeams seams;
    return seams;
}

template <class Seam>
void Override(Seam& seam, const Seam& replacement)
{
    // With ShowFault set by an outer scope and only Sleep by an inner one, both hold inside.
    if (replacement)
        seam = replacement;
}

}  // namespace

TSeamsScope::TSeamsScope(const TSeams& seams) : previous_(Installed())
{
    TSeams& installed = Installed();
    Override(installed.ShowFault, seams.ShowFault);
    Override(installed.ShowWarning, seams.ShowWarning);
    Override(installed.AskSaveFileName, seams.AskSaveFileName);
    Override(installed.AskOpenFileName, seams.AskOpenFileName);
    Override(installed.Sleep, seams.Sleep);
    Override(installed.AskText, seams.AskText);
}

TSeamsScope::~TSeamsScope() { Installed() = previous_; }

const TSeams& InstalledSeams() { return Installed(); }
