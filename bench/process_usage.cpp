// Benchmarks: process usage from getrusage and /proc.
#include "bench/process_usage.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

// Measures this process through system calls and /proc/self, and another one by its pid through
// /proc. The two peak readings share one parser of the status file, and the per-pid CPU time is
// summed over the process's thread folders. The /proc readers return 0 on failure, so a caller
// that needs to tell failure from a small value has to treat 0 as unreadable.
double RusageCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

uint64_t CurrentRssBytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return 0;
  unsigned long long size = 0;
  unsigned long long resident = 0;
  const int read = std::fscanf(file, "%llu %llu", &size, &resident);
  std::fclose(file);
  if (read != 2) return 0;
  // statm counts pages, not bytes: 1000 resident pages of 4096 bytes are 4,096,000 bytes.
  return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

namespace {

uint64_t PeakRssFrom(const std::string& statusPath) {
  std::FILE* file = std::fopen(statusPath.c_str(), "r");
  if (file == nullptr) return 0;
  char line[256];
  unsigned long long kib = 0;
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      std::sscanf(line + 6, "%llu", &kib);
      break;
    }
  }
  std::fclose(file);
  // The kernel prints this value in units of 1024 bytes. If the line is absent, `kib` is still 0
  // and so is the result.
  return kib * 1024;
}

}  // namespace

uint64_t PeakRssBytes() { return PeakRssFrom("/proc/self/status"); }

uint64_t PeakRssBytesOf(int pid) {
  return PeakRssFrom("/proc/" + std::to_string(pid) + "/status");
}

uint64_t ProcessCpuNsOf(int pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return 0;
  uint64_t total = 0;
  while (const dirent* entry = readdir(folder)) {
    // Skips "." and ".."; the other entries are named by thread id.
    if (entry->d_name[0] == '.') continue;
    std::FILE* file = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
    if (file == nullptr) continue;  // the thread has just ended
    unsigned long long runNs = 0;
    // The first number in schedstat is the thread's time on a CPU in nanoseconds, so the threads'
    // values add up directly.
    if (std::fscanf(file, "%llu", &runNs) == 1) total += runNs;
    std::fclose(file);
  }
  closedir(folder);
  return total;
}
