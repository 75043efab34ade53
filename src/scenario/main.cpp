// kormist-scenarios FILE.scn [FILE.scn ...]: runs scenario files against the program's
// windows with no display and reports every scenario.
#include <iostream>
#include <string>
#include <vector>

#include "scenario/runner.h"
#include "windows.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: kormist-scenarios FILE.scn [FILE.scn ...]\n";
    return 2;
  }
  const scenario::Runner runner(kormist::installWindows, kormist::kFirstWindow);
  return runner.runFiles(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
