#pragma once
// The surface-file commands of the panel's menu: opening a surface file (or a
// bundled example) into the panel and drawing it, and saving the panel's texts.

#include <string>

class TControl_Panel;

// Asks for a surface file and opens it as OpenSurfaceFile does; nothing when cancelled.
void OpenSurface(TControl_Panel& panel);
// Sets the panel's texts from the file at path (the keys it does not give keep
// their texts; y2 not given is derived as leaving an edit derives it) and draws
// the full render. A bad file shows its error in a warning box and leaves the
// panel as it was.
void OpenSurfaceFile(TControl_Panel& panel, const std::string& path);
// Asks for a file name and writes the panel's sixteen texts there, with the name
// of the surface last opened, if it had one.
void SaveSurfaceAs(TControl_Panel& panel);
