// What assistive technology is told of the view's own widgets where Qt's descriptions
// would say something else: an option button is a radio button (its group is the
// model's, not Qt's), toggling a check box or an option button from assistive technology
// is a click that the window hears, a frame is a group, and a child window is called by
// its accessible name where it has one.
#pragma once

namespace kormist::view {

// Makes Qt ask the view first for the descriptions of its widgets. Calling it again
// changes nothing.
void installAccessibility();

}  // namespace kormist::view
