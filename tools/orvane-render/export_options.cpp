#include "orvane-render/export_options.h"

#include <CLI/CLI.hpp>

namespace {

void AddValue(CLI::App& app, const std::string& name, std::optional<std::string>& target)
{
    app.add_option_function<std::string>(
           name, [&target](const std::string& value) { target = value; }, "")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

}  // namespace

void AddExportOptions(CLI::App& app, TExportOptions& options)
{
    AddValue(app, "--grid", options.Grid);
    AddValue(app, "--scale", options.Scale);
    AddValue(app, "--thickness", options.Thickness);
    AddValue(app, "--weld", options.Weld);
    app.add_flag("--as-painted", options.AsPainted)->disable_flag_override();
}
