#include "windows.h"

#include "forms/app.h"

namespace kormist {

void installWindows(forms::App& app) { (void)app; }

}  // namespace kormist
