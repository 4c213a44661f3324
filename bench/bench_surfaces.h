#pragma once
// What the widget benchmarks share: the surfaces they run over (the default and
// every bundled example), opening one as the program does, and the figures they
// report.

#include "panel/surface_file.h"
#include "support/program_fixture.h"

#include <QDir>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

using BenchClock = std::chrono::steady_clock;

inline double Milliseconds(BenchClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The default surface ("" its path) and every bundled example, by name.
inline std::vector<std::pair<std::string, std::string>> BenchSurfaces()
{
    std::vector<std::pair<std::string, std::string>> surfaces{{"default", ""}};
    const QDir examples(ORVANE_EXAMPLES_DIR);
    for (const QString& name : examples.entryList({"*.orvane"}, QDir::Files, QDir::Name))
        surfaces.emplace_back(QFileInfo(name).baseName().toStdString(), examples.filePath(name).toStdString());
    return surfaces;
}

// Shows the surface of path (the defaults for "") as the program opens it.
inline void OpenSurfaceOf(const std::string& path)
{
    Control_Panel->SetPanelTexts(TPanelTexts{});
    if (path.empty()) {
        Control_Panel->Plocha(nullptr);
        return;
    }
    Control_Panel->OpenSurface(ReadSurfaceFile(path));
}

inline double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}
