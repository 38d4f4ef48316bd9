// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep and the design search of korvellan-cli, run as a user would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using TResult = korvellan::cli_test::TRun;
using korvellan::cli_test::Column;
using korvellan::cli_test::Csv_rows;
using korvellan::cli_test::Read;

// Runs korvellan-cli with the arguments under the C locale.
TResult Cli(const std::vector<std::string>& arguments) {
  return korvellan::cli_test::Run_cli(arguments);
}

// Each point of a sweep is what a single run of the same inputs gives: an
// error point ends on the same message, a completed one has the same
// efficiency, losses, window fill and primary current.
TEST(Cli_explore, SweepPointsEqualSingleRuns) {
  // From 0.001 to 1000 in seven logarithmic points each step multiplies by ten: 0.001, 0.01, 0.1,
  // 1, 10, 100, 1000. A range this wide is meant to hold points that fail as well as points that
  // complete.
  const TResult sweep =
      Cli({"--example", "mid", "--sweep", "Edit6=0.001:1000:7:log", "--csv", "-"});
  ASSERT_EQ(sweep.Status, 0) << sweep.Err;
  const auto rows = Csv_rows(sweep.Out);
  // One header row and seven points.
  ASSERT_EQ(rows.size(), 8u);
  const auto& header = rows[0];
  // The first three columns are checked by position, because the loop reads them as point[0] to
  // point[2]. The others are looked up by name through Column.
  EXPECT_EQ(header[0], "frequency_khz");
  EXPECT_EQ(header[1], "completed");
  EXPECT_EQ(header[2], "message");
  const std::size_t efficiency = Column(header, "efficiency");
  bool failed_seen = false, completed_seen = false;
  // Row 0 is the header, so these rows are the points 0.001, 1, 100 and 1000. Each costs a
  // separate run of the tool, which is why only a selection is compared.
  for (const std::size_t row : {1u, 4u, 6u, 7u}) {
    const auto& point = rows[row];
    // A short row must end the test here, since the cells below are indexed with positions taken
    // from the header.
    ASSERT_EQ(point.size(), header.size()) << row;
    SCOPED_TRACE("frequency " + point[0]);
    // The frequency goes back in exactly as the CSV printed it, so the single run starts from the
    // same text that identifies the point.
    const TResult single =
        Cli({"--example", "mid", "--set", "frequency_khz=" + point[0], "--json"});
    const json summary = json::parse(single.Out);
    if (point[1] == "0") {
      failed_seen = true;
      EXPECT_EQ(single.Status, 1);
      EXPECT_FALSE(summary["calculated"].get<bool>());
      // The single run may report several messages. The one compared is the last, on which the
      // calculation ended, and the CSV holds its id rather than its text.
      EXPECT_EQ(summary["messages"].back()["id"], point[2]);
      // A failed point keeps its cells but leaves the results empty, so the row is still as long
      // as the header.
      EXPECT_TRUE(point[efficiency].empty());
    } else {
      completed_seen = true;
      EXPECT_EQ(single.Status, 0);
      EXPECT_EQ(point[2], "");
      const json& quantities = summary["quantities"];
      // Takes the CSV column and the JSON quantity separately because the names differ in places,
      // such as copper_loss against total_copper_loss. Both values are compared as float and for
      // exact equality, so the CSV has to print enough digits to restore the same float.
      const auto same = [&](const char* column, const char* quantity) {
        EXPECT_EQ(std::stof(point[Column(header, column)]),
                  quantities[quantity]["value"].get<float>())
            << column;
      };
      same("efficiency", "efficiency");
      same("core_loss", "core_loss");
      same("copper_loss", "total_copper_loss");
      same("eddy_loss", "total_eddy_loss");
      same("window_fill", "window_fill_factor");
      same("primary_current", "primary_current_max");
      same("core_mass", "core_mass");
    }
  }
  // Without this check the test could pass with one of the two branches never run, for example if
  // each chosen point failed.
  EXPECT_TRUE(failed_seen && completed_seen);
}

// Runs one search twice, changing only the output format, so that the first CSV row can be held
// against the first JSON candidate.
TEST(Cli_explore, SearchBestFirstAsCsvAndJson) {
  const std::vector<std::string> search = {"--example",
                                           "mid",
                                           "--search",
                                           "--search-shape",
                                           "design",
                                           "--search-frequency",
                                           "50:400:8:log",
                                           "--search-strands",
                                           "2:6",
                                           "--search-converters",
                                           "half-bridge,full-bridge",
                                           "--fill",
                                           "0.1:0.45",
                                           "--objective",
                                           "total-loss",
                                           "--top",
                                           "4"};
  std::vector<std::string> as_json = search;
  as_json.push_back("--json");
  const TResult json_run = Cli(as_json);
  ASSERT_EQ(json_run.Status, 0) << json_run.Err;
  const json result = json::parse(json_run.Out);
  // Eight frequencies, five strand counts (2 to 6) and two converters give 8 * 5 * 2 = 80; the
  // design shape adds no further factor.
  EXPECT_EQ(result["candidates"], 80);
  EXPECT_EQ(result["objective"], "total-loss");
  const json& best = result["best"];
  // Exactly --top candidates are expected. The check is fatal because best[0] and its neighbours
  // are indexed below.
  ASSERT_EQ(best.size(), 4u);
  // Equal losses are allowed next to each other; only a smaller loss after a larger one breaks the
  // order.
  for (std::size_t i = 1; i < best.size(); ++i)
    EXPECT_LE(best[i - 1]["total_loss"].get<double>(), best[i]["total_loss"].get<double>());
  for (const json& candidate : best) {
    EXPECT_GE(candidate["window_fill"].get<double>(), 0.1);
    EXPECT_LE(candidate["window_fill"].get<double>(), 0.45);
  }

  std::vector<std::string> as_csv = search;
  as_csv.insert(as_csv.end(), {"--csv", "-"});
  const TResult csv_run = Cli(as_csv);
  ASSERT_EQ(csv_run.Status, 0) << csv_run.Err;
  const auto rows = Csv_rows(csv_run.Out);
  // The header and the four best.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1][Column(rows[0], "converter")], best[0]["converter"]);
  EXPECT_EQ(std::stof(rows[1][Column(rows[0], "total_loss")]), best[0]["total_loss"].get<float>());
}

TEST(Cli_explore, SearchOverTheCatalogueKeepsToTheShape) {
  // The range 100:100:1 is a single frequency, and neither strands nor converters are varied, so
  // more than one candidate can only come from several cores of the catalogue.
  const TResult run = Cli({"--example", "mid", "--search", "--search-shape", "etd",
                           "--search-frequency", "100:100:1", "--top", "3", "--json"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const json result = json::parse(run.Out);
  EXPECT_GT(result["candidates"].get<int>(), 1);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(result["best"].empty());
  for (const json& candidate : result["best"]) {
    EXPECT_EQ(candidate["shape"], "etd");
    EXPECT_FALSE(candidate["core"].get<std::string>().empty());
  }
}

TEST(Cli_explore, UsageErrors) {
  // Each case needs at least two arguments, since the trace below reads arguments[0] and
  // arguments[1]. They cover malformed or reversed ranges, a logarithmic range that starts at
  // zero, unknown names, output options that exclude each other, and search or output options
  // given without the mode they belong to.
  const std::vector<std::vector<std::string>> cases = {
      {"--sweep", "no_such_input=1:2:3"},
      {"--sweep", "Edit6=1:2"},
      {"--sweep", "Edit6=0:10:5:log"},
      {"--sweep", "Edit6=1:2:3", "--json"},
      {"--sweep", "Edit6=1:2:3", "--search"},
      {"--sweep", "Edit6=1:2:3", "--report", "-"},
      {"--csv", "-"},
      {"--search-frequency", "1:2:3"},
      {"--search", "--search-frequency", "1:2"},
      {"--search", "--search-strands", "5:2"},
      {"--search", "--search-converters", "push-pull"},
      {"--search", "--objective", "speed"},
      {"--search", "--top", "0"},
      {"--search", "--search-shape", "ring"},
      {"--search", "--json", "--csv", "-"},
      {"--search", "--catalogue", "/nonexistent/cores.json"},
  };
  for (const auto& arguments : cases) {
    std::vector<std::string> full = {"--example", "mid"};
    full.insert(full.end(), arguments.begin(), arguments.end());
    SCOPED_TRACE(arguments[0] + " " + arguments[1]);
    const TResult run = Cli(full);
    EXPECT_EQ(run.Status, 2) << run.Err;
    // rfind with position 0 can only match at the very start, so this tests for a prefix.
    EXPECT_EQ(run.Err.rfind("korvellan-cli: ", 0), 0u) << run.Err;
    // Nothing may reach stdout, so a script that reads it never takes part of a result for a whole
    // one.
    EXPECT_TRUE(run.Out.empty());
  }
}

// A usage error names what is wrong, and a limit is said with its value.
TEST(Cli_explore, UsageErrorsSayWhatIsWrong) {
  // Says holds only the middle of the message; the loop adds the program name before it and the
  // pointer to --help after it. For a range the message quotes the bound at fault, not the whole
  // argument: 1:1001 is reported as "1001".
  const struct {
    std::vector<std::string> Arguments;
    std::string Says;
  } cases[] = {
      {{"--fill", "0.8:0.2"}, "--fill: MIN 0.8 is above MAX 0.2, so no design could be kept"},
      {{"--fill", "1:0"}, "--fill: MIN 1 is above MAX 0, so no design could be kept"},
      {{"--top", "1000000000000"}, "--top: \"1000000000000\" is too large (at most 100000)"},
      {{"--top", "100001"}, "--top: \"100001\" is too large (at most 100000)"},
      {{"--top", "-3"}, "--top: \"-3\" is not a whole number above zero"},
      {{"--search-strands", "2147483646:2147483647"},
       "--search-strands: \"2147483646\" is too large (at most 1000)"},
      {{"--search-strands", "1:1001"}, "--search-strands: \"1001\" is too large (at most 1000)"},
      {{"--search-frequency", "1:2:99999999999"},
       "--search-frequency: the number of points \"99999999999\" is too large (at most 1000000)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> full = {"--example", "mid", "--search"};
    full.insert(full.end(), c.Arguments.begin(), c.Arguments.end());
    SCOPED_TRACE(c.Arguments[0] + " " + c.Arguments[1]);
    const TResult run = Cli(full);
    EXPECT_EQ(run.Status, 2);
    // The whole of stderr is compared, so an additional line would fail the test as well.
    EXPECT_EQ(run.Err, "korvellan-cli: " + c.Says + "; see korvellan-cli --help\n");
    EXPECT_TRUE(run.Out.empty());
  }
  // Within the limits the same options are taken.
  const TResult within = Cli({"--example", "mid", "--search", "--search-shape", "design", "--top",
                              "100000", "--search-strands", "999:1000", "--fill", "0:1", "--json"});
  // The values sit on the limits themselves: 100000 for --top, 1000 as the upper strand count and
  // the full fill range 0:1. A limit that wrongly excluded its own value would show here.
  EXPECT_EQ(within.Status, 0) << within.Err;
}

// The JSON of a search echoes its settings and counts what it dropped.
TEST(Cli_explore, SearchJsonEchoesItsSettingsAndDrops) {
  const TResult run = Cli({"--example",
                           "mid",
                           "--search",
                           "--search-shape",
                           "design",
                           "--search-frequency",
                           "20:2000:12:log",
                           "--search-strands",
                           "2:3",
                           "--search-converters",
                           "full-bridge,half-bridge,full-bridge",
                           "--fill",
                           "0.35:0.9",
                           "--max-core-mass",
                           "50",
                           "--objective",
                           "core-mass",
                           "--top",
                           "7",
                           "--json"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const json result = json::parse(run.Out);
  // Comparing parsed JSON ignores the order of members and treats 20 and 20.0 as equal, but the
  // order of an array counts: the converters must stand in the order first named, with the repeat
  // dropped. With the design shape no catalogue is used, hence null and 0 cores.
  EXPECT_EQ(result["space"], json::parse(R"({"shape": "design", "catalogue": null, "cores": 0,
      "frequency_khz": {"from": 20, "to": 2000, "points": 12, "log": true},
      "strands": {"from": 2, "to": 3}, "converters": ["full-bridge", "half-bridge"]})"));
  // Limits that were not given appear as null. Leaving them out would make the two objects differ.
  EXPECT_EQ(result["constraints"], json::parse(R"({"fill_min": 0.35, "fill_max": 0.9,
      "min_efficiency": null, "max_core_mass": 50, "output_tolerance": null})"));
  EXPECT_EQ(result["objective"], "core-mass");
  EXPECT_EQ(result["top"], 7);
  EXPECT_EQ(result["stopped"], false);
  // A converter named twice is searched once.
  EXPECT_EQ(result["candidates"], 12 * 2 * 2);
  // Twelve frequencies, two strand counts and two converters make 48. A search that runs to its
  // end has evaluated all of them, unlike the stopped one further down.
  EXPECT_EQ(result["evaluated"], result["candidates"]);
  const std::size_t failed = result["failed"], met = result["met"];
  EXPECT_GT(failed, 0u);
  EXPECT_GT(result["missed"]["window_fill"].get<std::size_t>(), 0u);
  // The list is cut at --top but never padded: 3 matching candidates would give 3 entries, 20
  // would give 7.
  EXPECT_EQ(result["best"].size(), std::min<std::size_t>(met, 7));
  // Every combination of the deduplicated lists appears once among the best.
  const TResult all =
      Cli({"--example", "mid", "--search", "--search-shape", "design", "--search-converters",
           "half-bridge,half-bridge", "--search-strands", "2:3", "--csv", "-"});
  // The header plus one row for each of the two strand counts. Searching the repeated converter
  // twice would give five rows.
  EXPECT_EQ(Csv_rows(all.Out).size(), 1u + 2u);

  // Stderr says how many were dropped and why.
  EXPECT_NE(run.Err.find("korvellan-cli: 48 candidates in "), std::string::npos) << run.Err;
  // The expected text is built from the numbers in the JSON, so this also checks that stderr and
  // the JSON report the same counts.
  EXPECT_NE(run.Err.find("korvellan-cli: dropped: " + std::to_string(failed) +
                         " ended on an error message, " + result["missed"]["window_fill"].dump() +
                         " outside the window fill 0.35:0.9"),
            std::string::npos)
      << run.Err;
}

// A search that keeps nothing says why; one with nothing to vary says so.
TEST(Cli_explore, EmptyOrTrivialSearchSaysWhy) {
  // Both limits are set so that each of the eight candidates misses both.
  const TResult none =
      Cli({"--example", "mid", "--search", "--search-shape", "design", "--search-frequency",
           "50:400:8:log", "--fill", "0.9:0.95", "--min-efficiency", "99.9", "--csv", "-"});
  // Finding nothing is a valid outcome of a search, not an error.
  EXPECT_EQ(none.Status, 0) << none.Err;
  EXPECT_EQ(Csv_rows(none.Out).size(), 1u);  // the header alone
  EXPECT_NE(none.Err.find("korvellan-cli: 8 candidates in "), std::string::npos) << none.Err;
  // The match starts after the elapsed time, which changes from run to run. A candidate is counted
  // under each limit it misses, so eight candidates give 8 and 8 here, and the reasons may add up
  // to more than the number of candidates.
  EXPECT_NE(
      none.Err.find(
          " s, 0 kept\nkorvellan-cli: nothing kept: 8 outside the window fill 0.9:0.95, 8 below "
          "the efficiency 99.9 %\n"),
      std::string::npos)
      << none.Err;

  // No range is given and the design shape needs no catalogue, so only one combination remains.
  const TResult alone =
      Cli({"--example", "mid", "--search", "--search-shape", "design", "--csv", "-"});
  EXPECT_EQ(alone.Status, 0) << alone.Err;
  // Position 0 requires this notice to come first, ahead of the line that counts the candidates.
  EXPECT_EQ(alone.Err.rfind("korvellan-cli: nothing to vary: the search has a single candidate", 0),
            0u)
      << alone.Err;
  EXPECT_NE(alone.Err.find("korvellan-cli: 1 candidate in "), std::string::npos) << alone.Err;
}

// The CPU time a process has used, in clock ticks.
long Cpu_ticks(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The second field is the command name in parentheses, which may itself contain spaces or
  // parentheses. Splitting therefore starts after the last ")" and the space that follows it, at
  // field 3.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long user = 0;
  // Counting starts at 3 to match the numbering of the fields in /proc; field 14 is the time spent
  // in user mode, without system time.
  for (int i = 3; i <= 14 && fields >> field; ++i)
    if (i == 14) user = std::stol(field);
  // The test below waits for 30 of these ticks, 0.3 s at the usual 100 a second. Measuring work
  // done instead of elapsed time keeps the signal from arriving before the search has started on a
  // busy machine.
  return user;
}

// SIGINT or SIGTERM during a search stops it: the best so far are written,
// stderr says it was stopped, the status is 128 + the signal.
TEST(Cli_explore, SignalStopsASearchAndKeepsTheBestSoFar) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    // mkdtemp writes the final name over the X characters, so this must be a writable array. It is
    // set anew for each signal.
    char name[] = "/tmp/korvellan-stop-XXXXXX";
    const fs::path folder = ::mkdtemp(name);
    // The child is started by hand rather than through Cli because the test needs its process id
    // while it is still running.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // An ignored signal stays ignored across exec. If the test runner ignores SIGINT, as a shell
      // may arrange for background jobs, the tool would otherwise inherit that.
      for (const int s : {SIGINT, SIGTERM}) std::signal(s, SIG_DFL);
      // Output goes to files, so the child cannot block on a full pipe while the parent only polls
      // its CPU time.
      const int out = ::open((folder / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = ::open((folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // The codes 120 and 121 mark a failed set-up and a failed exec. _exit leaves without running
      // the exit handlers or flushing the buffers copied from the test process.
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(120);
      // Ten million candidates: far more than it gets through.
      ::execl(KORVELLAN_CLI, KORVELLAN_CLI, "--example", "mid", "--search", "--search-shape",
              "design", "--search-frequency", "50:400:100000", "--search-strands", "1:100", "--top",
              "5", "--json", static_cast<char*>(nullptr));
      ::_exit(121);
    }
    // Until it has computed for a while: well inside the search.
    while (Cpu_ticks(child) < 30) ::usleep(20000);
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The tool has to handle the signal and exit by itself; being killed by the signal's default
    // action would fail here.
    ASSERT_TRUE(WIFEXITED(status));
    // SIGINT is 2 and SIGTERM is 15, so the statuses are 130 and 143.
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    const std::string err = Read(folder / "err");
    EXPECT_NE(err.find(std::string("korvellan-cli: stopped by ") +
                       (signal == SIGINT ? "SIGINT" : "SIGTERM") + " after "),
              std::string::npos)
        << err;
    // Parsing throws on a truncated document, so the JSON must be complete even though the search
    // was cut short.
    const json result = json::parse(Read(folder / "out"));
    EXPECT_TRUE(result["stopped"].get<bool>());
    // Strictly less proves that the signal arrived in the middle of the search and not after its
    // end.
    EXPECT_LT(result["evaluated"].get<std::size_t>(), result["candidates"].get<std::size_t>());
    EXPECT_EQ(result["best"].size(), 5u);
    fs::remove_all(folder);
  }
}

// Control characters of user text are shown escaped on stderr and on a
// terminal; a file gets the bytes as they are.
TEST(Cli_explore, ControlCharactersAreEscapedForTheTerminal) {
  // The argument holds real ESC and DEL bytes, while the expected text holds a backslash, an x and
  // two hex digits for each.
  const TResult option = Cli({"--bogus\x1b[2J\x7f"});
  EXPECT_EQ(option.Status, 2);
  EXPECT_EQ(option.Err,
            "korvellan-cli: unknown option \"--bogus\\x1b[2J\\x7f\"; see korvellan-cli --help\n");

  char name[] = "/tmp/korvellan-tty-XXXXXX";
  const fs::path folder = ::mkdtemp(name);
  // The literal is split because a hex escape takes every hex digit that follows: joined up,
  // "\x9b2" would be read as one escape. The bytes c2 9b are the UTF-8 form of U+009B, a control
  // character outside ASCII.
  const std::string core =
      "R\x1b]0;title\x07 45\xc2\x9b"
      "2J";
  std::ofstream(folder / "cores.json")
      << R"({"format": "korvellan-cores", "version": 1, "families": [{"family": "Rings", "shape": "toroidal",
             "source": "test", "cores": [{"names": [")"
      << "R\\u001b]0;title\\u0007 45\\u009b2J"
      << R"("], "dimensions": [45, 28, 8]}]}]})";
  // Both runs below use these same arguments; what differs is where the output goes.
  const std::vector<std::string> search = {"--example",
                                           "mid",
                                           "--search",
                                           "--search-shape",
                                           "toroidal",
                                           "--catalogue",
                                           (folder / "cores.json").string(),
                                           "--csv",
                                           "-"};
  const TResult to_file = Cli(search);
  ASSERT_EQ(to_file.Status, 0) << to_file.Err;
  EXPECT_NE(to_file.Out.find(core), std::string::npos) << to_file.Out;

  // forkpty gives the child a new terminal as its stdin, stdout and stderr, and gives the parent
  // the other end. What is read back is therefore both output streams mixed together.
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    // execv expects a null-terminated array of non-const pointers. The casts only satisfy that
    // type, and the strings in search stay alive until the exec.
    std::vector<char*> argv{const_cast<char*>(KORVELLAN_CLI)};
    for (const std::string& argument : search) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::execv(KORVELLAN_CLI, argv.data());
    ::_exit(121);
  }
  // The terminal is drained before waiting for the child, which could otherwise block on a full
  // terminal buffer and never exit. On Linux the read fails once the child's side is closed, so
  // the loop ends on an error as well as on zero.
  std::string shown;
  char buffer[4096];
  for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, static_cast<std::size_t>(n));
  ::close(terminal);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  EXPECT_NE(shown.find("R\\x1b]0;title\\x07 45\\u009b2J"), std::string::npos) << shown;
  // Since stderr shares the terminal, no raw ESC may come from either stream.
  EXPECT_EQ(shown.find('\x1b'), std::string::npos);
  fs::remove_all(folder);
}

// --catalogue FILE is read as the program's data files are: a folder, a
// FIFO or a device is refused at once, a file the JSON library rejects is
// named with its place; each is a usage error that names the file.
TEST(Cli_explore, CatalogueThatIsNoCatalogueFileIsNamed) {
  // The process id keeps test processes that run at the same time apart. A folder left over under
  // the same id is removed first, because mkfifo fails when its path already exists.
  const fs::path folder =
      fs::temp_directory_path() / ("korvellan-cli-catalogue-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // This makes the test folder and, inside it, a directory whose name looks like a data file.
  fs::create_directories(folder / "folder.json");
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here, so
  // the tool must refuse it without waiting.
  ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
  // The version is the string "1" instead of the number 1, so the file is valid JSON with the
  // wrong content.
  std::ofstream(folder / "version.json")
      << R"({"format": "korvellan-cores", "version": "1", "families": []})";
  // 1e309 is beyond the largest double, about 1.8e308, so the parser itself rejects the number.
  // That is why this case expects a line number.
  std::ofstream(folder / "huge.json") << R"({"format": "korvellan-cores", "version": 1e309})";
  // Each reason starts with the punctuation that follows the file name. Searching for name and
  // reason joined together thus checks that the message names this file and gives the reason
  // directly after it.
  const std::pair<fs::path, std::string> cases[] = {
      {folder / "folder.json", ": это папка, а не файл данных"},
      {folder / "fifo.json", ": не обычный файл"},
      {"/dev/zero", ": не обычный файл"},
      {folder / "version.json", ": начало файла: неизвестная версия каталога"},
      {folder / "huge.json", ", строка 1: число «1e309» слишком велико"},
  };
  for (const auto& [file, reason] : cases) {
    SCOPED_TRACE(file.string());
    const TResult run = Cli({"--example", "mid", "--search", "--catalogue", file.string()});
    EXPECT_EQ(run.Status, 2) << run.Err;
    EXPECT_NE(run.Err.find(file.string() + reason), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty());
  }
  fs::remove_all(folder);
}

// /dev/full opens normally but fails each write with "no space left", so the error only shows when
// the data is written out. Status 3 sets it apart from a usage error, which is 2.
TEST(Cli_explore, UnwritableCsvFileIsAnError) {
  const TResult run = Cli({"--example", "mid", "--sweep", "Edit6=50:200:4", "--csv", "/dev/full"});
  EXPECT_EQ(run.Status, 3);
}

}  // namespace
