// The system's messages in German, as a German desktop has them, for as long as the
// guard lives: LANGUAGE=de and a UTF-8 locale (de_DE.UTF-8 where it is installed, else
// C.UTF-8, which glibc always has). The German texts themselves come from glibc's
// message catalogues (Debian's libc-l10n, which make deps installs); spoken() tells
// whether the system really answers in German, so that a test can refuse to pass when
// it would prove nothing.
#pragma once

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

class GermanMessages {
 public:
  GermanMessages() {
    if (const char* language = std::getenv("LANGUAGE")) language_ = language;
    locale_ = std::setlocale(LC_ALL, nullptr);
    ::setenv("LANGUAGE", "de", 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C.UTF-8");
  }
  ~GermanMessages() {
    if (language_)
      ::setenv("LANGUAGE", language_->c_str(), 1);
    else
      ::unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, locale_.c_str());
  }
  GermanMessages(const GermanMessages&) = delete;
  GermanMessages& operator=(const GermanMessages&) = delete;

  // True when the system's own error texts are German now.
  static bool spoken() { return std::string(std::strerror(ENOENT)) != "No such file or directory"; }
  static const char* missing() {
    return "the system answers in English even with LANGUAGE=de: its German messages are missing "
           "(Debian: apt-get install libc-l10n), so this test would prove nothing";
  }

 private:
  std::optional<std::string> language_;
  std::string locale_;
};
