#include "program/surface_commands.h"

#include "panel/surface_file.h"
#include "platform/dialogs.h"
#include "program/ControlPanel.h"

#include <QString>

namespace {
const std::vector<std::string> kSurfaceFilters{"Orvane surface (*.orvane)", "All files (*)"};
}  // namespace

void OpenSurface(TControl_Panel& panel)
{
    const std::string path = AskOpenFileName("Open Surface", kSurfaceFilters);
    if (!path.empty())
        OpenSurfaceFile(panel, path);
}

void OpenSurfaceFile(TControl_Panel& panel, const std::string& path)
{
    const TSurfaceFile file = ReadSurfaceFile(path);
    if (!file.Error.empty()) {
        ShowWarning(file.Error);
        return;
    }
    panel.SurfaceName = file.Name;
    panel.SetPanelTexts(WithGiven(panel.PanelTexts(), file.Texts));
    if (!file.Texts.Y2)
        panel.SetY2(panel.EditY1);
    panel.Plocha(&panel);
}

void SaveSurfaceAs(TControl_Panel& panel)
{
    std::string path = AskSaveFileName("Save Surface As", "surface.orvane", kSurfaceFilters);
    if (path.empty())
        return;
    if (!QString::fromStdString(path).endsWith(".orvane", Qt::CaseInsensitive))
        path += ".orvane";
    std::string error;
    if (!SaveTextFile(path, WriteSurfaceFile(panel.PanelTexts(), panel.SurfaceName), error))
        ShowWarning(error);
}
