// Document Control: the plan as a controlled document. Its revision, its status (Draft or
// Approved), who prepared, reviewed and approved it and when, the safety class of the
// bonded joint with the reason for it, and the bonding coordinator. A modal window that
// File > Document Control opens; OK checks the values and hides the window, so that it
// stays in the project with them (the project file's annex keeps every window that
// exists); Cancel and the title bar's close put back what the window held when it opened.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/app.h"

namespace kormist {

// The values of Document Control, as the plan's exports and its check read them.
struct DocumentControl {
  std::string revision = "A";
  std::string issued;  // date of issue, YYYY-MM-DD; empty when not yet issued
  std::string prepared;
  std::string reviewed;
  std::string approver;
  std::string approvalDate;
  std::string coordinator;
  std::string reason;  // why the joint has its safety class
  bool approved = false;
  int safetyClass = 0;  // 1 to 4; 0 while none is chosen

  std::string status() const { return approved ? "Approved" : "Draft"; }
  // "S1" to "S4", empty while none is chosen.
  std::string safetyClassName() const;
};

// The values as a document's head shows them, label and text: Revision, Status, Date of
// issue, Prepared by, Reviewed by, Approved by, Approval date, Safety class (with its
// meaning), Reason for the safety class, Bonding coordinator.
std::vector<std::pair<std::string, std::string>> documentControlRows(const DocumentControl& values);

// The title block that heads every export and print of the plan: "QUALITY PLAN", the
// three Project Description texts (label and text), then Document Control's values as
// documentControlRows gives them (the approval date beside the approver), and an empty
// line before the plan. A text of several lines goes on under its first.
std::string planTitleBlock(const std::vector<std::pair<std::string, std::string>>& description,
                           const DocumentControl& values);

// The name the plan's export dialogs propose: the checklist number, " rev " and the
// revision ("QP-2024-01 rev B"), each character a file name cannot hold (/ \ : * ? " < >
// |) as "-"; "Quality Plan rev B" while the number is empty.
std::string planExportName(const std::string& checklistNumber, const DocumentControl& values);

// The one-line meaning of a safety class, 1 to 4, as Document Control shows it after "S1: ".
std::string safetyClassMeaning(int safetyClass);

// Whether the text is a date of the calendar written YYYY-MM-DD.
bool isIsoDate(const std::string& text);

class Fdocctl : public forms::Form {
 public:
  static constexpr const char* kName = "fdocctl";
  explicit Fdocctl(forms::App& app);

  forms::Label revlbl{*this, "revlbl"};
  forms::TextBox revtxt{*this, "revtxt"};
  forms::Label issuelbl{*this, "issuelbl"};
  forms::TextBox issuetxt{*this, "issuetxt"};
  forms::Label preplbl{*this, "preplbl"};
  forms::TextBox preptxt{*this, "preptxt"};
  forms::Label revwlbl{*this, "revwlbl"};
  forms::TextBox revwtxt{*this, "revwtxt"};
  forms::Label apprlbl{*this, "apprlbl"};
  forms::TextBox apprtxt{*this, "apprtxt"};
  forms::Label apprdlbl{*this, "apprdlbl"};
  forms::TextBox apprdtxt{*this, "apprdtxt"};
  forms::Label coordlbl{*this, "coordlbl"};
  forms::TextBox coordtxt{*this, "coordtxt"};
  forms::Frame statusfra{*this, "statusfra"};
  forms::OptionButton draftopt{*this, "draftopt"};
  forms::OptionButton apprvopt{*this, "apprvopt"};
  forms::Frame classfra{*this, "classfra"};
  forms::OptionButton s1opt{*this, "s1opt"};
  forms::OptionButton s2opt{*this, "s2opt"};
  forms::OptionButton s3opt{*this, "s3opt"};
  forms::OptionButton s4opt{*this, "s4opt"};
  forms::Label reasonlbl{*this, "reasonlbl"};
  forms::TextBox reasontxt{*this, "reasontxt"};
  forms::CommandButton cmdok{*this, "cmdok"};
  forms::CommandButton cmdcancel{*this, "cmdcancel"};

  void load() override;
  void activated() override;
  // The title bar's close is Cancel.
  void closedByUser() override;

  // Opens the window modal, keeping what it holds now for Cancel.
  void open();
  void cmdok_Click();
  void cmdcancel_Click();

  DocumentControl values() const;
  // Issuing a revision moves the Revision on and the status back to Draft; a save that
  // fails puts both back.
  void setRevision(const std::string& label, bool approved);
  // What stops OK with these values, in the order OK checks: empty when nothing does.
  static std::string refusal(const DocumentControl& values);

 private:
  struct Held {
    std::string texts[8];
    int options[6] = {};
  };
  Held hold() const;
  void putBack(const Held& held);
  std::optional<Held> held_;
};

// The values the project's Document Control holds: a new project's while the window does
// not exist. Creates no window.
DocumentControl documentControlOf(const forms::App& app);

}  // namespace kormist
