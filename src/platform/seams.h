#pragma once
// Where the program waits on a person or on the clock: the fault and warning
// boxes, the file dialogs, the text box and the animation's pause. Tests replace them as one
// set for as long as a TSeamsScope lives, so that no test can block on them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One replacement for each blocking step; an empty one leaves that step to the
// scope outside, and with none outside to the real box, dialog or pause.
struct TSeams {
    std::function<void(const std::string& title, const std::string& text)> ShowFault{};  // text with its full stop
    std::function<void(const std::string& text)> ShowWarning{};
    // Returns the chosen path, "" for cancel.
    std::function<std::string(const std::string& title, const std::string& suggestedPath,
                              const std::vector<std::string>& filters)>
        AskSaveFileName{};
    std::function<std::string(const std::string& title, const std::vector<std::string>& filters)> AskOpenFileName{};
    std::function<void(std::uint32_t milliseconds)> Sleep{};
    // Returns the text typed, nothing for cancel.
    std::function<std::optional<std::string>(const std::string& title, const std::string& label)> AskText{};
};

// Installs the non-empty seams of its set while it lives, over those of the
// scopes outside it; at its end the set before it is back. Scopes end in the
// reverse order of their start.
class TSeamsScope {
public:
    explicit TSeamsScope(const TSeams& seams);
    ~TSeamsScope();
    TSeamsScope(const TSeamsScope&) = delete;
    TSeamsScope& operator=(const TSeamsScope&) = delete;

private:
    TSeams previous_;
};

// The seams installed now; each empty one means the real step.
const TSeams& InstalledSeams();
