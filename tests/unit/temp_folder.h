// A test that works in a folder of its own: made empty before it, the working folder while
// it runs, and removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

struct InTempFolder : ::testing::Test {
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::path folder;
  InTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kormist-test-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    std::filesystem::current_path(folder);
  }
  ~InTempFolder() override {
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
  }
};
