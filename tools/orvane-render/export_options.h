#pragma once
// orvane-render's options for vector pictures and meshes, as given on the command
// line; export_command.h checks and obeys them.

#include <optional>
#include <string>

namespace CLI {
class App;
}

struct TExportOptions {
    std::optional<std::string> Grid;       // --grid RxS
    std::optional<std::string> Scale;      // --scale F
    std::optional<std::string> Thickness;  // --thickness T
    std::optional<std::string> Weld;       // --weld EPS
    bool AsPainted = false;                // --as-painted

    bool AnyGiven() const { return Grid || Scale || Thickness || Weld || AsPainted; }
};

// Adds --grid, --scale, --thickness, --weld and --as-painted to app, each value into options
// (the last one given wins).
void AddExportOptions(CLI::App& app, TExportOptions& options);
