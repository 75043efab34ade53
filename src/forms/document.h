// Documents: what the program keeps in files the user names (the project, the quality
// plan), and the one set of file commands that serves them all.
//
// A document knows its file and whether it has changes, and writes itself to a file and
// reads itself from one; it shows nothing. What the user is told about it is described
// by the document (its DocumentTexts) and shown by the commands (FileCommands): the file
// dialog, the save-name rule, the question before a file is overwritten, the warnings,
// the report of a save and the question whether to save changes first. An export takes
// the same road as a document's Save As, with a writer and a FileKind of its own.
//
// Adding a document takes a few lines:
//  1. Derive from Document: texts() says its file's filter and extension and how its
//     messages read; path(), changed(), writeTo() and, when the user opens such files,
//     readFrom().
//  2. Its window's menu items call a FileCommands on the window's file dialog:
//     save(document) for Save As, chooseToOpen() and open() for Open.
//  3. If its changes must not be lost when the program ends, register it with the App
//     (App::keepBeforeEnd) at its stated place among the others, and take it off
//     (App::forgetBeforeEnd) before it goes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "forms/common_dialog.h"
#include "forms/platform.h"

namespace forms {

class App;

// What the user is told about writing one kind of file. In the texts "{path}" stands for
// the file's path and "{why}" for the reason a step failed.
struct FileKind {
  // How the chosen name becomes the file's: a document's Save As cuts the name after its
  // first "." and puts the extension there (saveNameFor); an export appends the
  // extension unless the name ends with it already (exportNameFor).
  enum class Naming { SaveAs, Export };
  std::string filter;      // the Save As dialog's: "Text Files (*.txt)| *.txt"
  std::string extension;   // what the save-name rule puts on the chosen name: "txt"
  std::string notWritten;  // the warning when the file could not be written
  MessageBox written;      // the report once it is written
  Naming naming = Naming::SaveAs;
};

// What the user is told about a document.
struct DocumentTexts {
  FileKind file;          // Save As; the Open dialog has the same filter
  MessageBox saveFirst;   // asked (Yes, No, Cancel) before a changed document is left
  std::string notOpened;  // the warning when a file could not be read
  std::string notOfKind;  // the warning when a file was read but holds no such document
};

// Why a file did not become the document: `why` is empty once it did (and the user did
// not cancel). `notOfKind` tells a file that was read but holds no such document from
// one that could not be read.
struct ReadFailure {
  std::string why;
  bool notOfKind = false;
  bool whole = false;      // `why` is the whole warning, in no text of the document's
  bool cancelled = false;  // the user chose not to go on: nothing to warn about
};

class Document {
 public:
  virtual const DocumentTexts& texts() const = 0;
  // The file the document was last written to or read from; empty before either.
  virtual std::string path() const = 0;
  // It differs from that file (before there is one: from how it began).
  virtual bool changed() const = 0;
  // Writes the document to the file at path, which becomes its file: empty once written,
  // else why not (and nothing has been changed).
  virtual std::string writeTo(const std::string& path) = 0;
  // Reads the document from the file at path, which becomes its file. A document the
  // user never opens (the plan is composed, not read) keeps this refusal.
  virtual ReadFailure readFrom(const std::string& path);

 protected:
  ~Document() = default;
};

// The file commands around one file dialog: a window's Save As, Open and exports, and the
// question whether to save first. Everything they show comes from the document's texts
// or the export's FileKind; the overwrite question is the same for all.
class FileCommands {
 public:
  // Writes the file at the path: empty once written, else why not.
  using Writer = std::function<std::string(const std::string& path)>;

  FileCommands(App& app, CommonDialog& dialog) : app_(app), dialog_(dialog) {}

  // What the window shows once one of its documents is written, before the report.
  std::function<void()> afterWriting;

  // Save As: the dialog with the kind's filter, the save-name rule, the question before
  // an existing file is overwritten, `write`, then the warning or the report. True once
  // the file is written; false when the user cancelled or the write failed.
  bool saveAs(const FileKind& kind, const Writer& write);
  // Save As's first steps alone: the dialog, the save-name rule and the overwrite
  // question. The path to write, or nothing when the user cancelled.
  std::optional<std::string> chooseToSave(const FileKind& kind);
  // The document's Save As.
  bool save(Document& document);
  // A changed document asks its "save first?" question; Yes saves it. True when the
  // program may go on: nothing to save, saved, or No. False on Cancel and when the save
  // did not happen.
  bool saveFirst(Document& document);
  // The Open dialog with the document's filter: the chosen path, or nothing.
  std::optional<std::string> chooseToOpen(const Document& document);
  // Opens the file at path as the document, as if it had been chosen in the Open dialog
  // (which starts with it next time); a file that cannot be read or holds no such
  // document is reported and changes nothing. True once read.
  bool open(Document& document, const std::string& path);
  // Reads the file at path with `read` and reports a failure as open does: the warnings
  // of the document's texts. True once read.
  bool read(const Document& document, const std::string& path, const std::function<ReadFailure()>& read);
  // A warning box: the text, the warning icon, the program's title.
  void warn(const std::string& text);

 private:
  App& app_;
  CommonDialog& dialog_;
};

}  // namespace forms
