// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built korvellan-cli as a user or a script would: its arguments,
// a locale, a working folder and standard input; gives its exit status and
// what it wrote to standard output and standard error.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace korvellan::cli_test {

namespace fs = std::filesystem;

inline std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of its own under /tmp, removed with everything in it.
struct TScratch_folder {
  fs::path Path;
  TScratch_folder() {
    char name[] = "/tmp/korvellan-cli-XXXXXX";
    Path = ::mkdtemp(name);
  }
  ~TScratch_folder() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
  TScratch_folder(const TScratch_folder&) = delete;
  TScratch_folder& operator=(const TScratch_folder&) = delete;
};

struct TRun {
  int Status = -1;  // the exit status; -1 when the tool did not exit
  std::string Out, Err;
  std::vector<std::string> Err_lines() const {
    std::vector<std::string> lines;
    std::istringstream stream(Err);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }
};

struct TRun_options {
  // The working folder; empty: the test's own.
  fs::path Folder;
  // LC_ALL of the tool; every other LC_, LANG and LOCPATH variable is taken
  // away, and LOCPATH set when Locale_path is given.
  std::string Locale = "C.UTF-8";
  std::string Locale_path;
  // Standard input.
  std::string Input;
  // What the child process does to itself before it runs the tool.
  void (*Child_setup)() = nullptr;
  // Another copy of the tool (empty: the one built); it looks for its data
  // files beside itself alone (KORVELLAN_DATA_DIR is taken away).
  fs::path Executable;
};

inline TRun Run_cli(const std::vector<std::string>& arguments, const TRun_options& options = {}) {
  TScratch_folder output;
  const fs::path in = output.Path / "in", out = output.Path / "out", err = output.Path / "err";
  std::ofstream(in, std::ios::binary) << options.Input;
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string text = *variable;
    if (text.rfind("LC_", 0) == 0 || text.rfind("LANG", 0) == 0 || text.rfind("LOCPATH=", 0) == 0)
      continue;
    if (!options.Executable.empty() && text.rfind("KORVELLAN_DATA_DIR=", 0) == 0) continue;
    environment.push_back(text);
  }
  environment.push_back("LC_ALL=" + options.Locale);
  if (!options.Locale_path.empty()) environment.push_back("LOCPATH=" + options.Locale_path);

  const std::string executable =
      options.Executable.empty() ? std::string(KORVELLAN_CLI) : options.Executable.string();
  std::vector<char*> argv{const_cast<char*>(executable.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  TRun run;
  const pid_t child = ::fork();
  if (child == 0) {
    const int in_fd = ::open(in.c_str(), O_RDONLY);
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0 || ::dup2(in_fd, 0) < 0 || ::dup2(out_fd, 1) < 0 ||
        ::dup2(err_fd, 2) < 0 || (!options.Folder.empty() && ::chdir(options.Folder.c_str()) != 0))
      ::_exit(120);
    if (options.Child_setup) options.Child_setup();
    ::execve(executable.c_str(), argv.data(), envp.data());
    ::_exit(121);
  }
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
    run.Status = WEXITSTATUS(status);
  run.Out = Read(out);
  run.Err = Read(err);
  return run;
}

// The rows of a CSV text (no quoted fields), each split at its commas.
inline std::vector<std::vector<std::string>> Csv_rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    rows.push_back(fields);
  }
  return rows;
}

// The place of a column by its name in the header row.
inline std::size_t Column(const std::vector<std::string>& header, const std::string& name) {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

}  // namespace korvellan::cli_test
