// The program's look: Qt's classic Windows style, whose standard icons (the ones of a
// child window's window menu, for instance) are read from their pictures only when
// they are first drawn rather than whenever a window is made.
#pragma once

class QStyle;

namespace kormist::view {

// The classic style, or nullptr when Qt lacks it.
QStyle* classicStyle();

}  // namespace kormist::view
