// jexbench: runs the interpreter's benchmark kernels (the index sort of 20,000 keys, an
// index build over a random file of 20,000 records, 100,000 PRINT USING formattings into a
<<<<<<< HEAD
// file) as QuickBASIC programs and as C++, printing each time and the ratio, checks the
// peak memory of 32,767 index entries of 27 bytes, and times the sort kernel end to end:
// the player running QBASIC /RUN as a process against a native program's process.
#include <fcntl.h>
=======
// file) as QuickBASIC programs and as C++, printing each time and the ratio, and checks
// the peak memory of 32,767 index entries of 27 bytes; then a report program generated
// by JEX5 over the same file, against its C++ twin.
>>>>>>> i14
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_kernels.h"
#include "report_kernel.h"
#include "dos/error.h"
#include "dos/headless.h"
#include "qbasic/run/interpreter.h"

namespace {

namespace fs = std::filesystem;

double Seconds(const std::function<void()>& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

long PeakKilobytes() {
  rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Runs a kernel program (copied from the benchmark folder) in `dir`; false on failure.
bool RunBasic(const fs::path& dir, const std::string& program, const std::string& args = "") {
  fs::copy_file(fs::path(JEX_BENCH_DIR) / program, dir / program, fs::copy_options::overwrite_existing);
  dos::HeadlessConfig c;
  c.cwd = dir;
  c.program_dir = dir;
  dos::HeadlessMachine m(c);
  int status = 1;
  try {
    status = qbasic::RunProgramFile(m, program, args);
  } catch (...) {
    status = 1;
  }
  if (status != 0) std::fprintf(stderr, "%s failed:\n%s\n", program.c_str(), m.screen_text().c_str());
  return status == 0;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

<<<<<<< HEAD
// Runs a program as a process in `dir` (its output to /dev/null) and waits for it; the
// seconds it took, or -1 when it could not start or failed.
double RunProcess(const fs::path& dir, std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);  // what this process printed is not the child's to write
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0 && ::dup2(null, 1) == 1 && ::chdir(dir.c_str()) == 0) ::execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
}

// The best of `runs` times of a process (process starts vary most); -1 when one failed.
double BestProcessTime(const fs::path& dir, const std::vector<std::string>& args, int runs = 3) {
  double best = -1;
  for (int i = 0; i < runs; ++i) {
    double s = RunProcess(dir, args);
    if (s < 0) return -1;
    best = best < 0 ? s : std::min(best, s);
  }
  return best;
=======
// The pages with the time of each heading blanked: the interpreter's clock moves on with
// the statements it runs.
std::string WithoutTimes(std::string text) {
  const std::string mark = "Run Date: ";
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
    if (at + mark.size() + 19 <= text.size()) text.replace(at + mark.size() + 11, 8, 8, ' ');
  return text;
>>>>>>> i14
}

void Report(const char* name, double basic, double cpp) {
  std::printf("%-28s %9.3f s %9.3f s %8.1f x\n", name, basic, cpp, cpp > 0 ? basic / cpp : 0.0);
}

}  // namespace

int main() {
  std::string templ = (fs::temp_directory_path() / "jexbench-XXXXXX").string();
  if (!::mkdtemp(templ.data())) return 1;
  fs::path dir = templ;
  bool ok = true;

  // Memory first, while the process's peak is still the interpreter's own: a small
  // program sets the baseline, then the index program runs.
  ok = RunBasic(dir, "baseline.bas") && ok;
  long before = PeakKilobytes();
  ok = RunBasic(dir, "index_memory.bas") && ok;
  long grown = PeakKilobytes() - before;
  std::printf("peak memory for 32,767 index entries of 27 bytes: %ld KB above the interpreter's own (limit 4096 KB)\n",
              grown);

  std::printf("%-28s %11s %11s %10s\n", "kernel", "QuickBASIC", "C++", "ratio");
  double build = Seconds([&] { ok = RunBasic(dir, "sort_keys.bas", "build") && ok; });
  double build_sort = Seconds([&] { ok = RunBasic(dir, "sort_keys.bas") && ok; });
  double cpp_build = Seconds([] { bench::SortKernel(false); });
  std::string keys;
  double cpp_build_sort = Seconds([&] { keys = bench::SortKernel(true); });
  Report("key build (20,000 x 25)", build, cpp_build);
  Report("index sort (20,000 keys)", build_sort - build, cpp_build_sort - cpp_build);
  std::string sorted = Read(dir / "SORTED.TXT");
  if (sorted.substr(0, 25) != keys.substr(0, 25)) {
    std::fprintf(stderr, "the sorted keys differ between the two versions\n");
    ok = false;
  }

  bench::MakeRandomFile(dir / "BENCH.DAT");
  double index = Seconds([&] { ok = RunBasic(dir, "index_build.bas") && ok; });
  double cpp_index = Seconds([&] { bench::IndexKernel(dir / "BENCH.DAT"); });
  Report("index build (20,000 GETs)", index, cpp_index);

  double usingk = Seconds([&] { ok = RunBasic(dir, "using_file.bas") && ok; });
  double cpp_using = Seconds([&] { bench::UsingKernel(dir / "USING_CPP.TXT"); });
  Report("PRINT USING (100,000)", usingk, cpp_using);
  if (Read(dir / "USING.TXT") != Read(dir / "USING_CPP.TXT")) {
    std::fprintf(stderr, "the PRINT USING files differ between the two versions\n");
    ok = false;
  }

<<<<<<< HEAD
  // The report kernel (a generated report program against its C++ twin) goes here once the
  // report generator writes one.

  // The sort kernel end to end: process start, program load and the run, best of three.
  fs::path e2e = dir / "e2e";
  fs::create_directory(e2e);
  fs::copy_file(fs::path(JEX_BENCH_DIR) / "sort_keys.bas", e2e / "SORT_KEYS.BAS");
#ifdef JEX_PLAYER
  double played = BestProcessTime(e2e, {JEX_PLAYER, "--dir", e2e.string(), "--command", "QBASIC /RUN SORT_KEYS.BAS"});
  std::string played_keys = Read(e2e / "SORTED.TXT");
  double native = BestProcessTime(e2e, {JEX_SORT_NATIVE});
  std::string native_keys = Read(e2e / "SORTED.TXT");
  if (played < 0 || native < 0) {
    std::fprintf(stderr, "the end-to-end sort did not run\n");
    ok = false;
  } else {
    Report("sort end to end (processes)", played, native);
    if (played_keys.substr(0, 25) != native_keys.substr(0, 25)) {
      std::fprintf(stderr, "the sorted keys differ between the player and the native program\n");
      ok = false;
    }
  }
#endif
=======
  // A report generated by JEX5 over the same data file: index, sort, 400 pages.
  fs::copy_file(dir / "BENCH.DAT", dir / "PHONE.DAT", fs::copy_options::overwrite_existing);
  const std::string report = bench::GenerateReport(dir);
  if (report.empty()) {
    std::fprintf(stderr, "JEX5 wrote no report program\n");
    ok = false;
  } else {
    double basic_report = Seconds([&] { ok = bench::RunReport(dir, report, dir / "REPORT.PRN") && ok; });
    double cpp_report = Seconds([&] { bench::ReportKernel(dir / "PHONE.DAT", dir / "REPORT_CPP.PRN"); });
    Report("report (20,000 lines)", basic_report, cpp_report);
    if (WithoutTimes(Read(dir / "REPORT.PRN")) != WithoutTimes(Read(dir / "REPORT_CPP.PRN"))) {
      std::fprintf(stderr, "the printed reports differ between the two versions\n");
      ok = false;
    }
  }
>>>>>>> i14

  std::error_code ec;
  fs::remove_all(dir, ec);
  return ok ? 0 : 1;
}
