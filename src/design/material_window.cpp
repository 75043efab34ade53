/*
 * Builds the declarations that the specification windows pass to their controls' declare(). Each
 * function only fills in a Decl and keeps no state, so a change here alters every window using it.
 */
#include "design/material_window.h"

namespace kormist {

using namespace forms;

namespace specification {

Decl labelRow(Rect at, const char* caption, Rgb back, double points, bool wordWrap) {
  return {.at = at,
          .caption = caption,
          .fore = colour::black,
          .back = back,
          .font = timesNewRoman(points),
          .border = true,
          .wordWrap = wordWrap};
}

// No font is set here, unlike in the labels and buttons.
Decl textRow(Rect at, int tab, bool multiLine) {
  return {.at = at, .fore = colour::black, .back = colour::white, .multiLine = multiLine, .tab = tab};
}

Decl okRow(Rect at, int tab) { return {.at = at, .caption = "OK", .font = timesNewRoman(12), .tab = tab}; }

Decl cancelRow(Rect at, int tab) {
  return {.at = at, .caption = "Cancel", .font = timesNewRoman(12), .tab = tab};
}

}  // namespace specification

}  // namespace kormist
