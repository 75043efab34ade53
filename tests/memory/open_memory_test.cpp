// How much memory Open Project takes: it stays within a small multiple of the file's
// size, and a file that is no project is given up at its first record, before it costs
// more than the file itself. Every allocation of this program is counted.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "../quiet_desk.h"
#include "app/qmain.h"
#include "forms/app.h"
#include "io/files.h"
#include "windows.h"

namespace {

size_t inUse = 0;
size_t peak = 0;

void* counted(size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  inUse += malloc_usable_size(p);
  if (inUse > peak) peak = inUse;
  return p;
}

void uncounted(void* p) {
  if (p == nullptr) return;
  inUse -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(size_t size) { return counted(size); }
void* operator new[](size_t size) { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }

namespace kormist {
namespace {

namespace fs = std::filesystem;

struct Desk : QuietDesk {
  std::string path;
  std::string warning;
  forms::Answer message(const forms::MessageBox& box) override {
    if (box.icon == forms::Icon::Warning) warning = box.text;
    return forms::Answer::No;
  }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return path; }
};

struct OpenMemory : ::testing::Test {
  fs::path file = fs::temp_directory_path() / ("kormist-memory-" + std::to_string(::getpid()) + ".prj");
  ~OpenMemory() override { fs::remove(file); }

  // The most memory held at once while Open Project reads the file, beyond what the
  // program held before; the warning it gave, if any.
  size_t peakOfOpen(const std::string& bytes, std::string& warning) {
    EXPECT_EQ(saveFile(file.string(), bytes), "");
    Desk desk;
    forms::App app(desk);
    installWindows(app);
    MdiMain& main = app.form<MdiMain>();
    desk.path = file.string();
    const size_t before = inUse;
    peak = inUse;
    main.mnuopen_Click();
    warning = desk.warning;
    return peak - before;
  }
};

TEST_F(OpenMemory, AFileThatIsNoProjectIsGivenUpAtItsFirstRecord) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string problem;
  } cases[] = {
      {"line breaks", std::string(16 << 20, '\n'), "record 1 is not 0 or 1"},
      {"commas", std::string(16 << 20, ','), "record 1 holds more than one field"},
      {"a 31st record",
       [] {
         std::string bytes = "1\r\n1\r\n1\r\n1\r\n1\r\n";
         for (int i = 6; i <= 30; ++i) bytes += "\"\"\r\n";
         return bytes + "\"\"\r\n" + std::string(16 << 20, '\n');
       }(),
       "it holds more than 30 records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string warning;
    const size_t used = peakOfOpen(c.bytes, warning);
    EXPECT_NE(warning.find(c.problem), std::string::npos) << warning;
    EXPECT_LT(used, c.bytes.size() + (1u << 20)) << used;
  }
}

TEST_F(OpenMemory, AProjectTakesASmallMultipleOfItsSize) {
  std::string bytes = "1\r\n1\r\n0\r\n1\r\n1\r\n";
  std::string text;
  while (text.size() < (1u << 20))
    text +=
        "Wipe with solvent, dry 10 min at 23 \xB0"
        "C.\r\n";
  for (int i = 6; i <= 30; ++i) bytes += "\"" + text + "\"\r\n";
  std::string warning;
  const size_t used = peakOfOpen(bytes, warning);
  EXPECT_EQ(warning, "");
  EXPECT_LT(used, 5 * bytes.size()) << used << " for " << bytes.size();
}

}  // namespace
}  // namespace kormist
