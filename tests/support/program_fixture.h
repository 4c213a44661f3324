#pragma once
// Starts the program's forms as main() does, for widget tests, with the fault
// box and the pause replaced so that no test can block.

#include "platform/application.h"
#include "platform/fault_report.h"
#include "platform/sleep.h"
#include "program/ControlPanel.h"
#include "program/Graph3d.h"
#include "program/calcul_form.h"
#include "program/program_start.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ProgramFixture {
    std::vector<std::string> faultMessages;
    std::vector<std::uint32_t> pauses;

    void Start()
    {
        SetFaultReporter([this](const std::string&, const std::string& text) { faultMessages.push_back(text); });
        SetSleepFunction([this](std::uint32_t milliseconds) { pauses.push_back(milliseconds); });
        forms_.emplace();
    }

private:
    // The forms are Qt widgets: they go while the test's QApplication still exists.
    std::optional<TProgramForms> forms_;
};
