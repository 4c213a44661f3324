/*
 * Supplies the program's version, its desktop identity and the path of its executable.
 * OrvaneIdentity takes the version from ProgramVersion, so the two agree.
 */
#include "program/program_identity.h"

#include <QCoreApplication>

std::string ProgramVersion() { return ORVANE_VERSION; }

TProgramIdentity OrvaneIdentity()
{
    TProgramIdentity identity;
    identity.Name = "orvane";
    identity.Title = "Orvane";  // as the picture window's caption
    identity.Organization = "Orvane developers";
    identity.Version = ProgramVersion();
    identity.DesktopFileName = "org.orvane.Orvane";
    // Built into the orvane executable from data/icons.
    for (const char* size : {"16", "32", "48", "64", "128", "256"})
        identity.IconFiles.push_back(std::string(":/icons/orvane-") + size + ".png");
    return identity;
}

// Qt needs its application object to exist before it can give this path.
std::string ExecutablePath() { return QCoreApplication::applicationFilePath().toStdString(); }
