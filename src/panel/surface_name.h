#pragma once
// Which surface file the panel shows: its name line and its file, for as long as
// the panel's texts are those it was opened or saved with. Any change of a text
// after that makes the panel a surface of no file, so that a save does not write
// another surface's name.

#include "panel/panel_texts.h"

#include <optional>
#include <string>

class TSurfaceName {
public:
    // The surface file at path, named name ("" none), was opened or saved, and the
    // panel shows texts.
    void Take(const std::string& name, const std::string& path, const TPanelTexts& texts);
    // The name line for a save of texts: the name taken while texts are the ones it
    // was taken with, otherwise "".
    std::string NameFor(const TPanelTexts& texts) const;
    // The file name a save of texts suggests: the last part of the path taken while
    // texts are unchanged (and it had one), otherwise fallback.
    std::string FileNameFor(const TPanelTexts& texts, const std::string& fallback) const;
    // The name line taken last, whatever the texts now are.
    const std::string& Name() const { return name_; }

private:
    bool Unchanged(const TPanelTexts& texts) const { return texts_ && *texts_ == texts; }

    std::string name_;
    std::string path_;
    std::optional<TPanelTexts> texts_;
};
