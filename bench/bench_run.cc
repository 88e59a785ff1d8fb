// bench_run [--runs N] [--work DIR] [--books FILE] [--large]: times plexmer and ostrand as whole
// processes beside the floor program on the same input and output, and prints the table and the
// targets. Absolute times on shared machines drift; the ratio to the floor, measured run for run
// side by side, is the figure that counts.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/line_count.h"
#include "bench/timed_run.h"
#include "generator/work_file.h"

namespace bench {
namespace {

using generator::WriteIndexFile;
using generator::WriteLongLineFile;
using generator::WriteOneEntryFile;

struct Options {
  // Odd by default, so each median is the time of a real run and not the mean of two.
  int runs = 7;
  std::string work = "/tmp/bench-work";
  std::string books;
  bool large = false;
};

struct Row {
  std::string input;
  std::string program;
  long long lines = 0;
  double megabytes = 0;
  double seconds = 0;        // median over the runs
  double floor_seconds = 0;  // median over the runs
  double ratio = 0;          // median of the ratios of each run
  long peak_kib = 0;         // largest over the runs
  std::string fault;         // what went wrong, if anything
};

// Takes a copy because it sorts. The list must not be empty, which Parse ensures by keeping runs
// at 1 or more. An even count gives the mean of the middle two: 1, 2, 4, 8 gives 3.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double FileMegabytes(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) / 1e6 : 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::ifstream one(a, std::ios::binary), two(b, std::ios::binary);
  // Given both ends, std::equal also fails when one file is just the start of the other.
  return std::equal(std::istreambuf_iterator<char>(one), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(two), std::istreambuf_iterator<char>());
}

class Bench {
 public:
  explicit Bench(const Options& options) : options_(options) {}

  // Times `program` on base + `in`, writing base + `out`, beside the floor on the same files.
  Row Measure(const std::string& label, const std::string& program, const std::string& path,
              const std::string& base, const std::string& in, const std::string& out) {
    Row row;
    row.input = label;
    row.program = program;
    // The program gets only base and adds the suffixes itself, while the floor is given full
    // paths. The floor's copy has a name of its own, such as index-1m.floor.wk3, so it never
    // overwrites the output it replays.
    std::string input = base + in, output = base + out, copy = base + ".floor" + out;
    std::string errors = base + "." + program + ".stderr";
    std::string screen = base + "." + program + ".screen";
    row.lines = CountLines(input.c_str());
    row.megabytes = FileMegabytes(input);
    std::vector<std::string> run = {path, base};
    std::vector<std::string> floor = {FLOOR_PATH, input, output, copy, screen};
    std::fprintf(stderr, "%s on %s ...\n", program.c_str(), label.c_str());
    // The first run writes the output and the screen text that the floor then replays.
    if (!RunShowingScreen(run, screen, errors)) {
      row.fault = "the program failed";
      return row;
    }
    // Untimed: it writes the copy that the next line compares, to show that the floor did the same
    // output work as the program.
    RunTimed(floor, errors);
    if (!SameFile(output, copy)) row.fault = "floor output differs";
    std::vector<double> times, floor_times, ratios;
    for (int i = 0; i < options_.runs; ++i) {
      Timed a, b;
      // The two take turns at going first, so that what the earlier one leaves behind, such as
      // cached file pages, does not always favour the same side.
      if (i % 2 == 0) {
        a = RunTimed(run, errors);
        b = RunTimed(floor, errors);
      } else {
        b = RunTimed(floor, errors);
        a = RunTimed(run, errors);
      }
      times.push_back(a.seconds);
      floor_times.push_back(b.seconds);
      // Dividing within one round cancels a slowdown that hits both. Program times 2, 3, 4 beside
      // floor times 1, 3, 2 give ratios 2, 1, 2 and a median of 2, where the medians alone would
      // give 3 / 2 = 1.5.
      ratios.push_back(a.seconds / b.seconds);
      row.peak_kib = std::max(row.peak_kib, a.peak_kib);
      // A later fault replaces an earlier one, so the row names the last run that failed; the loop
      // goes on and the times still count.
      if (a.exit_status != 0) row.fault = "exit status " + std::to_string(a.exit_status);
    }
    row.seconds = Median(times);
    row.floor_seconds = Median(floor_times);
    row.ratio = Median(ratios);
    return row;
  }

  // Both programs on one BASE.wk2: plexmer writes the BASE.wk3 that ostrand then reads.
  void Pipeline(const std::string& label, const std::string& base) {
    rows_.push_back(Measure(label, "plexmer", PLEXMER_PATH, base, ".wk2", ".wk3"));
    rows_.push_back(Measure(label, "ostrand", OSTRAND_PATH, base, ".wk3", ".fyx"));
  }

  void Add(Row row) { rows_.push_back(std::move(row)); }
  // Label and program must match exactly. The pointer goes into rows_, so a later Add or Pipeline
  // can leave it dangling. Null means that this pair was not measured.
  const Row* Find(const std::string& label, const std::string& program) const {
    for (const Row& row : rows_) {
      if (row.input == label && row.program == program) return &row;
    }
    return nullptr;
  }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  const Options& options_;
  std::vector<Row> rows_;
};

// Writes one input into the work directory and returns its path without the suffix, the form
// Measure takes: index-1m creates index-1m.wk2. Only long-line becomes a .wk3, since ostrand reads
// it directly. The stream closes on return, before a measured process opens the file.
template <typename Write>
std::string Generate(const Options& options, const std::string& name, Write write) {
  std::string base = options.work + "/" + name;
  std::ofstream out(base + (name == "long-line" ? ".wk3" : ".wk2"),
                    std::ios::binary | std::ios::trunc);
  write(out);
  return base;
}

std::string IndexFile(const Options& options, long long lines, const std::string& name) {
  // The seed is fixed, so each benchmark run measures the same bytes for a given line count.
  return Generate(options, name, [&](std::ostream& out) { WriteIndexFile(1, lines, out); });
}

void PrintTable(const std::vector<Row>& rows) {
  std::printf("%-16s %-8s %10s %8s %9s %8s %9s %8s %6s\n", "input", "program", "lines", "MB",
              "median s", "MB/s", "peak MiB", "floor s", "ratio");
  for (const Row& row : rows) {
    // A row with no time shows a rate of 0 instead of dividing by zero. MB is a million bytes, MiB
    // is 1024 KiB.
    std::printf("%-16s %-8s %10lld %8.2f %9.4f %8.1f %9.2f %8.4f %6.2f%s%s\n", row.input.c_str(),
                row.program.c_str(), row.lines, row.megabytes, row.seconds,
                row.seconds > 0 ? row.megabytes / row.seconds : 0.0, row.peak_kib / 1024.0,
                row.floor_seconds, row.ratio, row.fault.empty() ? "" : "  ", row.fault.c_str());
  }
}

// Judges rows already measured. A target whose rows are missing prints nothing and leaves the
// verdict alone, so leaving out an optional input does not count as a miss.
class Targets {
 public:
  explicit Targets(const Bench& bench) : bench_(bench) {}

  void Ratio(const char* number, const std::string& label, const std::string& program,
             double limit) {
    const Row* row = bench_.Find(label, program);
    if (row == nullptr) return;
    // A row whose first run failed keeps ratio 0, which would pass the limit, hence the test for a
    // fault.
    Report(number, row->ratio <= limit && row->fault.empty(),
           program + " on " + label + ": ratio " + Fixed(row->ratio) + " (at most " + Fixed(limit) +
               ")");
  }

  void Memory(const std::string& program, const std::string& small, const std::string& large) {
    const Row* a = bench_.Find(small, program);
    const Row* b = bench_.Find(large, program);
    if (a == nullptr || b == nullptr) return;
    // Negative when the larger input peaked lower, which meets the target. From 3072 to 3584 KiB
    // is 0.5 MiB more.
    double growth = (b->peak_kib - a->peak_kib) / 1024.0;
    Report("2", growth < 1.0,
           program + ": peak " + Fixed(a->peak_kib / 1024.0) + " MiB on " + small + ", " +
               Fixed(b->peak_kib / 1024.0) + " MiB on " + large + ": " + Fixed(growth) +
               " MiB more (less than 1 MiB)");
  }

  void Linear(const std::string& program, const std::string& small, const std::string& large) {
    const Row* a = bench_.Find(small, program);
    const Row* b = bench_.Find(large, program);
    // The small row's ratio is the divisor below, and it stays 0 when the first run failed.
    if (a == nullptr || b == nullptr || a->ratio == 0) return;
    // Distance in either direction, relative to the smaller input: 1.20 and 1.32 are 10 % apart.
    double apart = std::abs(b->ratio - a->ratio) / a->ratio * 100;
    Report("3", apart < 15,
           program + ": ratio " + Fixed(a->ratio) + " on " + small + ", " + Fixed(b->ratio) +
               " on " + large + ": " + Fixed(apart) + " % apart (less than 15 %)");
  }

  bool all_met() const { return all_met_; }

 private:
  // For display only: the targets compare the full value, so a ratio of 1.304 prints as 1.30 and
  // still misses a limit of 1.3.
  static std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
  }
  void Report(const char* number, bool met, const std::string& text) {
    std::printf("target %s  %-90s %s\n", number, text.c_str(), met ? "met" : "MISSED");
    all_met_ = all_met_ && met;
  }

  const Bench& bench_;
  bool all_met_ = true;
};

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    bool has_value = i + 1 < argc;
    if (word == "--runs" && has_value) {
      // atoi gives 0 for text that is no number, so both --runs 0 and --runs abc become 1.
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (word == "--work" && has_value) {
      options.work = argv[++i];
    } else if (word == "--books" && has_value) {
      options.books = argv[++i];
    } else if (word == "--large") {
      options.large = true;
    } else {
      std::fprintf(stderr, "usage: bench_run [--runs N] [--work DIR] [--books FILE] [--large]\n");
      std::exit(2);
    }
  }
  return options;
}

int Main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  std::filesystem::create_directories(options.work);
  Bench bench(options);
  bench.Pipeline("index 100k", IndexFile(options, 100'000, "index-100k"));
  bench.Pipeline("index 1M", IndexFile(options, 1'000'000, "index-1m"));
  if (options.large) bench.Pipeline("index 10M", IndexFile(options, 10'000'000, "index-10m"));
  // A books file that does not exist is skipped without a message. The copy gets the .wk2 suffix
  // that plexmer expects and keeps the results in the work directory.
  if (!options.books.empty() && std::filesystem::exists(options.books)) {
    std::string base = options.work + "/books";
    std::filesystem::copy_file(options.books, base + ".wk2",
                               std::filesystem::copy_options::overwrite_existing);
    bench.Pipeline("books", base);
  }
  bench.Pipeline("one entry 100k", Generate(options, "one-entry", [](std::ostream& out) {
                   WriteOneEntryFile(100'000, out);
                 }));
  std::string one_entry_1m = Generate(options, "one-entry-1m",
                                      [](std::ostream& out) { WriteOneEntryFile(1'000'000, out); });
  bench.Add(bench.Measure("one entry 1M", "plexmer", PLEXMER_PATH, one_entry_1m, ".wk2", ".wk3"));
  std::string long_line =
      Generate(options, "long-line", [](std::ostream& out) { WriteLongLineFile(10'000'000, out); });
  bench.Add(bench.Measure("long line 10MB", "ostrand", OSTRAND_PATH, long_line, ".wk3", ".fyx"));

  std::printf("\n");
  PrintTable(bench.rows());
  std::printf("\n");
  // From here no rows are added, so the pointers from Find stay valid. The labels below must match
  // those given above letter for letter, or a target silently drops out.
  Targets targets(bench);
  targets.Ratio("1", "index 1M", "plexmer", 1.3);
  targets.Ratio("1", "index 1M", "ostrand", 1.3);
  for (const char* program : {"plexmer", "ostrand"}) {
    targets.Memory(program, "index 100k", "index 1M");
    if (options.large) targets.Memory(program, "index 1M", "index 10M");
  }
  for (const char* program : {"plexmer", "ostrand"}) {
    targets.Linear(program, "index 100k", "index 1M");
  }
  targets.Ratio("4", "one entry 100k", "plexmer", 3);
  targets.Ratio("5", "long line 10MB", "ostrand", 1.5);
  targets.Ratio("6", "one entry 1M", "plexmer", 2.5);
  return targets.all_met() ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) { return bench::Main(argc, argv); }
