// Every window of the program, registered by name so that any window can show or read
// any other, and the window the program starts with.
#pragma once

namespace forms {
class App;
}

namespace kormist {

inline constexpr const char* kFirstWindow = "startup";

void installWindows(forms::App& app);

}  // namespace kormist
