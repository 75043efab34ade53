// Times start-up runs side by side: kormist-bench-startup LABEL RUNS PROGRAM FLOOR.
// Each program runs once to warm up, then RUNS times, the two taking turns. A run's
// time is from just before the process is created to the moment it reports its first
// idle moment; its memory is the peak resident size the kernel reports at its end.
// Prints two Markdown table rows (time, memory) with medians and ratios; exits 3 when
// a target is missed.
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
  if (argc != 5 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: %s LABEL RUNS PROGRAM FLOOR\n", argv[0]);
    return 1;
  }
  const char* label = argv[1];
  const int runs = std::atoi(argv[2]);
  const char* program = argv[3];
  const char* floor = argv[4];
  runOnce(program);
  runOnce(floor);
  std::vector<double> ms[2], mem[2];
  for (int i = 0; i < runs; ++i)
    for (int which = 0; which < 2; ++which) {
      const Sample s = runOnce(which == 0 ? program : floor);
      ms[which].push_back(s.ms);
      mem[which].push_back(s.peakMiB);
    }
  const double t0 = median(ms[0]), t1 = median(ms[1]);
  const double m0 = median(mem[0]), m1 = median(mem[1]);
  const bool timeMet = t0 <= 1.15 * t1, memMet = m0 <= 1.2 * m1;
  std::printf("| Start-up, %s (median of %d) | %.1f ms | %.1f ms | %.2f× | ≤ 1.15× | %s |\n", label, runs, t0, t1,
              t0 / t1, timeMet ? "met" : "missed");
  std::printf("| Peak memory, %s (median of %d) | %.1f MiB | %.1f MiB | %.2f× | ≤ 1.2× | %s |\n", label, runs, m0,
              m1, m0 / m1, memMet ? "met" : "missed");
  return timeMet && memMet ? 0 : 3;
}
