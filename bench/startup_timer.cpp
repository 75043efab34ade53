// Times start-up runs side by side: kormist-bench-startup LABEL RUNS PROGRAM FLOOR EMPTY.
// Each program runs once to warm up, then RUNS times, the three taking turns. A run's
// time is from just before the process is created to the moment it reports its first
// idle moment; its memory is the peak resident size the kernel reports at its end.
// Prints Markdown table rows with medians and ratios: time and memory against the floor
// (the same first screen written by hand), then against an empty window for information;
// exits 3 when a target against the floor is missed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Sample {
  double ms = 0;
  double peakMiB = 0;
};

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One run of the program; exits the benchmark when the run fails.
Sample runOnce(const char* program) {
  int out[2];
  if (::pipe(out) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  const long long start = monotonicNs();
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execl(program, program, static_cast<char*>(nullptr));
    std::perror(program);
    ::_exit(127);
  }
  ::close(out[1]);
  std::string said;
  char buffer[256];
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) break;
    said.append(buffer, static_cast<size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) {
    std::fprintf(stderr, "%s did not reach its first idle moment (status %d)\n", program, status);
    std::exit(1);
  }
  const long long idle = std::atoll(said.c_str());
  return {static_cast<double>(idle - start) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 6 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: %s LABEL RUNS PROGRAM FLOOR EMPTY\n", argv[0]);
    return 1;
  }
  const char* label = argv[1];
  const int runs = std::atoi(argv[2]);
  const char* programs[] = {argv[3], argv[4], argv[5]};
  for (const char* program : programs) runOnce(program);
  std::vector<double> ms[3], mem[3];
  for (int i = 0; i < runs; ++i)
    for (int which = 0; which < 3; ++which) {
      const Sample s = runOnce(programs[which]);
      ms[which].push_back(s.ms);
      mem[which].push_back(s.peakMiB);
    }
  double t[3], m[3];
  for (int which = 0; which < 3; ++which) {
    t[which] = median(ms[which]);
    m[which] = median(mem[which]);
  }
  const bool timeMet = t[0] <= 1.15 * t[1], memMet = m[0] <= 1.1 * m[1];
  std::printf("| Start-up, %s (median of %d) | %.1f ms | %.1f ms | %.2f× | ≤ 1.15× | %s |\n", label, runs,
              t[0], t[1], t[0] / t[1], timeMet ? "met" : "missed");
  std::printf("| Peak memory, %s (median of %d) | %.1f MiB | %.1f MiB | %.2f× | ≤ 1.1× | %s |\n", label, runs,
              m[0], m[1], m[0] / m[1], memMet ? "met" : "missed");
  std::printf(
      "| Start-up, %s, against one empty window | %.1f ms | %.1f ms | %.2f× | | for information only |\n",
      label, t[0], t[2], t[0] / t[2]);
  std::printf(
      "| Peak memory, %s, against one empty window | %.1f MiB | %.1f MiB | %.2f× | | for information only "
      "|\n",
      label, m[0], m[2], m[0] / m[2]);
  return timeMet && memMet ? 0 : 3;
}
