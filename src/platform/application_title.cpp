/*
 * Keeps the title in a function-local static, made on first use; while it is empty, Qt's
 * application name stands in.
 */
#include "platform/application_title.h"

#include <QCoreApplication>

namespace {
std::string& GivenTitle()
{
    static std::string title;
    return title;
}
}  // namespace

std::string ApplicationTitle()
{
    if (!GivenTitle().empty())
        return GivenTitle();
    return QCoreApplication::applicationName().toStdString();
}

void SetApplicationTitle(const std::string& title) { GivenTitle() = title; }
