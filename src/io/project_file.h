// The project file (".prj"): 30 records, the five stage values of Process Selection as
// bare digits, then 25 quoted texts of the specification and control windows; then, in
// the files this program writes, the annex with the rest of the program's state
// (io/project_annex.h). Which control each record comes from and goes to is the window
// table's (projectRecords() in src/windows.h). docs/project-file.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/project_annex.h"

namespace kormist {

inline constexpr int kProjectRecords = 30;
inline constexpr int kStageRecords = 5;

// The largest project file the program writes and reads: Save Project refuses to write a
// larger one, so every project saved opens again.
inline constexpr long long kMaxProjectBytes = 64LL * 1024 * 1024;

// The bytes of a project file that holds these values, one per record in order: "0" or
// "1" for the stage boxes, then the texts; and the annex, if there is one. The file's
// coding is chosen over all its texts, the annex's included.
std::string projectFileBytes(const std::vector<std::string_view>& values, const ProjectAnnex* annex = nullptr,
                             const std::vector<ProjectRevision>& revisions = {});

struct ProjectCheck {
  std::optional<std::vector<std::string>> values;  // one per record, in order
  std::optional<ProjectAnnex> annex;               // none in a classic file
  std::vector<ProjectRevision> revisions;          // oldest first
  std::string problem;                             // why the bytes are not a project file
  // The project format the file's annex names, where it is newer than kProjectFormat:
  // the file is refused for that.
  long long newerFormat = 0;
};

// Reads and checks a project file's bytes without touching any window. Reading stops at
// the first record that shows the bytes are no project file.
ProjectCheck readProjectFile(std::string_view bytes);

class FileText;
class RecordReader;
// The 30 records alone, as a project file and each of its revisions hold them: the stage
// values bare, the texts quoted, each followed by CR LF.
void addProjectRecords(FileText& file, const std::vector<std::string_view>& values);
// Reads 30 records into `values`: empty once read, else what is wrong, with the number of
// the record in the file.
std::string readProjectRecords(RecordReader& reader, std::vector<std::string>& values);

}  // namespace kormist
