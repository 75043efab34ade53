// Plain value types shared by the window model: geometry in twips, colours, fonts,
// and the small enums that describe a control's look.
#pragma once

#include <optional>
#include <string>

namespace forms {

// One twip is 1/1440 inch; the view maps 15 twips to one logical pixel.
inline constexpr int kTwipsPerPixel = 15;

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// A place on the screen: the outer corner of a window's frame, in twips.
struct Point {
  int left = 0;
  int top = 0;
  bool operator==(const Point&) const = default;
};

// What a separate window placed beside the main window is placed by, in twips: the main
// window's frame on the screen, the window's own frame size and the free part of the
// screen (less panels and docks).
struct Desk {
  Rect mainFrame;
  Size frame;
  Rect free;
};

// End points of a drawn line, in twips relative to its container.
struct Segment {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Font {
  std::string family;
  double points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

inline Font timesNewRoman(double points, bool bold = true) { return {"Times New Roman", points, bold}; }
inline Font msSansSerif(double points, bool bold = false) { return {"MS Sans Serif", points, bold}; }
inline Font courierNew(double points, bool bold = false) { return {"Courier New", points, bold}; }

// Colours the windows use again and again.
namespace colour {
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb grey{192, 192, 192};          // window background
inline constexpr Rgb paleGrey{224, 224, 224};      // introduction and display boxes
inline constexpr Rgb questionBlue{217, 219, 253};  // question boxes
inline constexpr Rgb answerBlue{151, 173, 232};    // Yes / No boxes
inline constexpr Rgb headingPink{255, 192, 192};   // diagram headings
inline constexpr Rgb teal{0, 192, 192};            // specification and control windows
inline constexpr Rgb navy{0, 0, 128};
}  // namespace colour

enum class Kind {
  Label,
  TextBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  Line,
  Picture,
  Panel,
  Table,
};

enum class Align { Left, Center, Right };

// The properties a window can read or write on another window's control.
enum class Prop { Caption, Text, Value, Visible, Enabled, Look };

std::string toString(Kind kind);

}  // namespace forms
