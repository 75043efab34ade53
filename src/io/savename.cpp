#include "io/savename.h"

namespace kormist {

std::string saveNameFor(std::string_view path, std::string_view extension) {
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = path.find('.', nameStart);
  std::string out(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
  out += '.';
  out += extension;
  return out;
}

}  // namespace kormist
