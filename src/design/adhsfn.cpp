/*
 * Collects the properties of an adhesive and, on "OK", hands them as one text to Text4 of Fqdssm.
 * The constructor lays out the fields, load() fills ctltxt with its template, and Command1_Click()
 * calls composed(), which reads the fields and asks selectedType() for the chosen option. "OK"
 * only hides the window, so the entries are still there for a later change, while "Cancel"
 * destroys it.
 */
#include "design/adhsfn.h"

#include <array>

#include "app/session.h"
#include "design/fqdssm.h"
#include "design/material_window.h"
#include "manufacturing/fqpcure.h"

namespace kormist {

using namespace forms;
using namespace specification;

namespace {

// The adhesive types by index, with their place inside the frame.
struct AdhesiveType {
  // Also the wording that selectedType() returns and composed() writes out, so changing a caption
  // changes the adhesive text too.
  const char* caption;
  int left;
  int top;
  // No height is kept beside it, since the constructor gives each option the same 255.
  int width;
};
// The order is that of the Option1 indexes, not that on the screen: Epoxide has index 2 but stands
// below Phenolic, index 5. The constructor looks up an entry for each button, so the table must
// not be shorter than Option1.
constexpr std::array<AdhesiveType, 9> kTypes = {{
    {"Anaerobic", 120, 360, 1215},
    {"Cyanoacrylate", 1440, 1080, 1575},
    {"Epoxide", 120, 1080, 975},
    {"Toughened Acrylic", 1440, 360, 1935},
    {"Toughened Epoxide", 1440, 720, 1935},
    {"Phenolic", 120, 720, 1095},
    {"Polyurethane", 120, 1800, 1455},
    {"Hot Melt", 120, 1440, 1095},
    {"Others", 1440, 1440, 975},
}};

constexpr const char* kAnswerCureQuestion = "Please answer the question No 1 again.";

// A small caption above a field: no background of its own, the window's font.
Decl fieldCaption(Rect at, const char* text, Align align = Align::Left) {
  return {.at = at, .caption = text, .fore = colour::black, .align = align, .transparent = true};
}

}  // namespace

Adhsfn::Adhsfn(App& application) : Form(application, kName, FormKind::TopLevel) {
  declare({.caption = "Adhesive Specifications", .at = {0, 0, 9375, 6570}, .back = colour::teal});

  Label1.declare(labelRow({60, 120, 5175, 375}, " State type and properties of the selected adhesive.",
                          colour::paleGrey, 10.5, false));
  Label2.declare(fieldCaption({60, 600, 615, 255}, "Name:"));
  namtxt.declare(textRow({660, 600, 5055, 360}, 0, false));
  Label4.declare(
      fieldCaption({-60, 960, 3615, 255}, " Single or Multi parts: (Mixing Condition)", Align::Center));
  Text2.declare(textRow({60, 1200, 5655, 615}, 10));
  Label5.declare(fieldCaption({60, 1800, 2415, 255}, "Setting / Curing Conditions: ", Align::Center));
  Text3.declare(textRow({60, 2040, 5655, 735}, 11));
  Label6.declare(fieldCaption({60, 2775, 1215, 375}, "Oil Tolerance:"));
  Text4.declare(textRow({60, 2970, 2175, 525}, 12, false));
  Label7.declare(fieldCaption({2415, 2775, 975, 255}, "Gap-filling:", Align::Center));
  Text5.declare(textRow({2415, 3000, 2175, 510}, 13, false));
  Label8.declare(fieldCaption({4815, 2775, 1965, 315}, "Specific Requirement:", Align::Center));
  Text6.declare(textRow({4815, 3000, 4515, 540}, 14));
  Frame1.declare({.at = {5820, 120, 3495, 2175},
                  .caption = "Type (select as appropriate):",
                  .fore = colour::black,
                  .back = colour::questionBlue,
                  .font = timesNewRoman(10.5)});
  // The nine options take the tab places 1 to 9, between the 0 given to namtxt and the 10 given to
  // Text2. A further type would need the later numbers moved up.
  for (int i = 0; i < Option1.size(); ++i) {
    const AdhesiveType& type = kTypes[static_cast<size_t>(i)];
    Option1(i).declare({.in = &Frame1,
                        .at = {type.left, type.top, type.width, 255},
                        .caption = type.caption,
                        .fore = colour::black,
                        .back = colour::answerBlue,
                        .font = timesNewRoman(9),
                        .tab = 1 + i});
  }
  Command1.declare(okRow({6420, 2400, 975, 375}, 16));
  Command2.declare(cancelRow({7860, 2400, 975, 375}, 17));
  // Runs of spaces, not line breaks, part the numbered points, so where each point begins depends
  // on the label's width and font.
  Label9.declare(
      labelRow({60, 3600, 3855, 1695},
               "Use the opposite text box and define:     1- The quality control method to be          "
               "    used (see the recommended methods). 2- The control method instruction.         3- "
               "The parameters to be recorded.         4- The recording instruction.",
               colour::questionBlue, 10.5, true));
  ctltxt.declare(textRow({4140, 3600, 5190, 2895}, 15));
  Label3.declare(labelRow({60, 5400, 3375, 1095},
                          "RECOMMENDED METHODS:        1- Visual Control by the operator,  2- Supplier's "
                          "Certificate                  3- Sample Testing",
                          colour::paleGrey, 10.5, true));

  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Adhsfn::load() {
  // Replaces whatever ctltxt holds, so a different text for it has to be set after load() has run.
  ctltxt.setText(kAdhesiveControlTemplate);
  centreOnScreen();
}

// The first checked option in index order decides. With none checked the result is empty, and
// composed() then writes "Type:  " with nothing behind it.
std::string Adhsfn::selectedType() const {
  for (int i = 0; i < Option1.size(); ++i)
    if (Option1(i).checked()) return Option1(i).caption();
  return {};
}

// Each entry a paragraph of its own, an empty line between them.
std::string Adhsfn::composed() const {
  // The list holds views of temporary strings, which last until the end of this statement, and
  // joinLines copies them before that. Keeping the list in a variable first would leave the views
  // dangling. Empty fields keep their headings, each "" makes the blank line between two entries,
  // and ctltxt comes last without a heading.
  return joinLines({
      "Name:  " + namtxt.text(),
      "",
      "Type:  " + selectedType(),
      "",
      "Single/Multi-parts (Mixing Conditions):  " + Text2.text(),
      "",
      "Setting/Curing Conditions:  " + Text3.text(),
      "",
      "Oil Tolerance:  " + Text4.text(),
      "",
      "Gap-filling Capability:  " + Text5.text(),
      "",
      "Specific Requirements:  " + Text6.text(),
      "",
      ctltxt.text(),
  });
}

// "OK": the entries stay in the window, which only hides. Before the Cure session's first
// question has been answered "Yes" the user is asked to answer it again, and the adhesive
// text is written all the same.
void Adhsfn::Command1_Click() {
  if (!app().form<Fqpcure>().Check2.checked()) {
    app().info(kAnswerCureQuestion);
    app().hide(*this);
  }
  // Replaces the whole text, so pressing "OK" again after a change leaves one up-to-date
  // description, not two. It also overwrites anything else that stood in that box.
  app().form<Fqdssm>().Text4.setText(composed());
  app().confirmTexts(*this);
  app().hide(*this);
}

// The entries go with the window, but Text4 of Fqdssm is not touched and keeps what an earlier
// "OK" wrote there.
void Adhsfn::Command2_Click() { app().destroy(*this); }

}  // namespace kormist
