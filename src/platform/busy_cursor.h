#pragma once
// The busy cursor over every window of the program while a long handler runs.

// Shows the busy cursor while it lives; the cursor before it comes back when it
// goes, also when a fault ends the handler. Nests.
class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};
