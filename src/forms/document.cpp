/*
 * Carries out the file commands by joining the file dialog, a reading or writing callback and the
 * message boxes. Saving a document and exporting both run through saveAs(), and open() runs
 * through read(). Callbacks report failure as a reason in words, with an empty reason meaning
 * success, and the commands turn that reason into a warning.
 */
#include "forms/document.h"

#include "forms/app.h"
#include "io/files.h"
#include "io/savename.h"

namespace forms {

namespace {

// The text with "{path}" and "{why}" put in, in one pass: what is put in is not looked
// at again, so a path that holds "{why}" stays as it is.
std::string filled(const std::string& text, const std::string& path, const std::string& why = {}) {
  // With path "a.txt" and why "disk full", "{path}: {why}" becomes "a.txt: disk full". When no
  // reason is passed, "{why}" is simply removed.
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, 6, "{path}") == 0) {
      out += path;
      at += 6;
    } else if (text.compare(at, 5, "{why}") == 0) {
      out += why;
      at += 5;
    } else {
      out += text[at++];
    }
  }
  return out;
}

}  // namespace

ReadFailure Document::readFrom(const std::string& /*path*/) { return {"it is not opened from a file"}; }

void FileCommands::warn(const std::string& text) { app_.message({.text = text, .icon = Icon::Warning}); }

std::optional<std::string> FileCommands::chooseToSave(const FileKind& kind) {
  // One dialog serves every kind of file, so the filter left by an earlier command is replaced
  // each time.
  dialog_.filter = kind.filter;
  dialog_.filterIndex = 1;
  const std::optional<std::string> chosen = dialog_.showSave();
  if (!chosen) return std::nullopt;
  std::string path = kind.naming == FileKind::Naming::Export ? kormist::exportNameFor(*chosen, kind.extension)
                                                             : kormist::saveNameFor(*chosen, kind.extension);
  // Checks the final name, not the chosen one, since the naming rule can lead to another file:
  // with extension "txt", Save As turns "plan.v2" into "plan.txt". Any answer but Ok ends the
  // command without showing the dialog again.
  if (kormist::fileExists(path) &&
      app_.message({.text = "File already exists. Do you want it to be overwritten?",
                    .title = "Save File",
                    .buttons = Buttons::OkCancel,
                    .icon = Icon::Question}) != Answer::Ok)
    return std::nullopt;
  return path;
}

bool FileCommands::saveAs(const FileKind& kind, const Writer& write) {
  const std::optional<std::string> chosen = chooseToSave(kind);
  if (!chosen) return false;
  const std::string& path = *chosen;
  const std::string failure = write(path);
  if (!failure.empty()) {
    warn(filled(kind.notWritten, path, failure));
    return false;
  }
  // Filled in on a copy, so the kind's own text keeps its "{path}" for the next save.
  MessageBox report = kind.written;
  report.text = filled(report.text, path);
  app_.message(report);
  return true;
}

bool FileCommands::save(Document& document) {
  return saveAs(document.texts().file, [&](const std::string& path) {
    std::string failure = document.writeTo(path);
    // Running the hook inside the writer places it after a successful write and before saveAs
    // shows its report.
    if (failure.empty() && afterWriting) afterWriting();
    return failure;
  });
}

bool FileCommands::saveFirst(Document& document) {
  if (!document.changed()) return true;
  switch (app_.message(document.texts().saveFirst)) {
    case Answer::Yes: return save(document);
    case Answer::No: return true;
    // Anything other than Yes or No counts as Cancel, and the caller must not go on.
    default: return false;
  }
}

std::optional<std::string> FileCommands::chooseToOpen(const Document& document) {
  dialog_.filter = document.texts().file.filter;
  dialog_.filterIndex = 1;
  return dialog_.showOpen();
}

bool FileCommands::open(Document& document, const std::string& path) {
  // Set before reading, so the dialog keeps this path even if the read fails.
  dialog_.fileName = path;
  return read(document, path, [&] { return document.readFrom(path); });
}

bool FileCommands::read(const Document& document, const std::string& path,
                        const std::function<ReadFailure()>& read) {
  const ReadFailure failure = read();
  // Tested before the reason, because a cancelled read may leave `why` empty and would otherwise
  // count as success.
  if (failure.cancelled) return false;
  if (failure.why.empty()) return true;
  const DocumentTexts& texts = document.texts();
  // A whole warning is shown as it stands, without filling in placeholders.
  warn(failure.whole ? failure.why
                     : filled(failure.notOfKind ? texts.notOfKind : texts.notOpened, path, failure.why));
  return false;
}

}  // namespace forms
