#pragma once
// orvane-render's options for vector pictures and meshes, as given on the command
// line and as read into the mesh's options; export_command.h obeys them.

#include "export/mesh_export.h"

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

// The mesh options the command gives, read; throws TUsageError for a value that
// is not a number in range (a grid of at least 1x1 and at most 4,000,000 facets;
// a scale, thickness or weld distance above 0) and for a grid beside --as-painted.
TMeshOptions MeshOptionsOf(const TExportOptions& options);
