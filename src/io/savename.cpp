/*
 * Builds file names by string work alone: each function looks past the last '/' of a path and
 * returns a new string, without touching the disk.
 */
#include "io/savename.h"

namespace kormist {

std::string saveNameFor(std::string_view path, std::string_view extension) {
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  // With "/jobs.old/plan.v2" and "qp" the slash is at 9 and the dot at 14, which gives
  // "/jobs.old/plan.qp".
  const size_t dot = path.find('.', nameStart);
  std::string out(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
  out += '.';
  out += extension;
  return out;
}

std::string exportNameFor(std::string_view path, std::string_view extension) {
  const size_t slash = path.find_last_of('/');
  const std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The size test keeps the unsigned subtraction from wrapping. It also wants a character before
  // the dot, so the bare name ".pdf" becomes ".pdf.pdf".
  bool ends = name.size() > extension.size() + 1 && name[name.size() - extension.size() - 1] == '.';
  for (size_t i = 0; ends && i < extension.size(); ++i)
    ends = lower(name[name.size() - extension.size() + i]) == lower(extension[i]);
  std::string out(path);
  if (!ends) {
    out += '.';
    out += extension;
  }
  return out;
}

}  // namespace kormist
