/*
 * Turns the plan's text into file bytes, its characters alone deciding the coding.
 */
#include "io/plan_file.h"

#include <span>

#include "io/codepage.h"

namespace kormist {

std::string planFileBytes(std::string_view plan) {
  FileText file(std::span(&plan, 1), plan.size() + 2);
  file.add(plan);
  file.add("\r\n");
  return file.bytes();
}

}  // namespace kormist
