// What the three material specification windows (adherends, consumable materials,
// adhesive) share: their templates and the look of their rows.
#pragma once

#include <string>

#include "app/session.h"
#include "forms/app.h"

namespace kormist {

// The names template of the adherends and consumable materials windows.
inline const std::string kNamesTemplate = joinLines({
    "Name(s):  ",
    "Specifications:  ",
});
// The control template of the adherends and consumable materials windows.
inline const std::string kMaterialControlTemplate = joinLines({
    "Control Method:  ",
    "Control Instruction:  ",
    "Recorded Parameters:  ",
    "Recording Instruction:  ",
});
// The control template of the adhesive window.
inline const std::string kAdhesiveControlTemplate = joinLines({
    "Control Method:  ",
    "Control Instruction:  ",
    "Recorded Specification:  ",
    "Recording Instruction:  ",
});

// Rows of the specification windows' tables.
namespace specification {
// A heading or advice label: bordered, on its own background, Times New Roman bold.
forms::Decl labelRow(forms::Rect at, const char* caption, forms::Rgb back, double points, bool wordWrap);
// A text box the user types the specification into.
forms::Decl textRow(forms::Rect at, int tab, bool multiLine = true);
// "OK" and "Cancel". Neither has a key of its own: Esc does not throw away what was typed.
forms::Decl okRow(forms::Rect at, int tab);
forms::Decl cancelRow(forms::Rect at, int tab);
}  // namespace specification

}  // namespace kormist
