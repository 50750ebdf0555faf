#pragma once
// Runs one of the built command-line tools as a script would, through the shell, and reads back
// its exit code and what it wrote on each stream.
//
//   const ToolRun r = RunTool(VEX_SAVE_TOOL, {"show", file}, dir.Path(), "timeout 30");
//   EXPECT_EQ(r.exitCode, 0) << r.err;
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Vexlore::Testing {

struct ToolRun {
    int exitCode = -1;  // 128 + the signal when the tool was killed
    std::string out, err;
};

// `s` as one shell word, whatever it holds.
inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The whole of a file (empty when there is none).
inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the shell command line `command` with its output sent to the files "out" and "err" in
// `folder`, and reads them back.
inline ToolRun RunShell(const std::string& command, const std::filesystem::path& folder) {
    const std::string line = command + " >" + ShellQuote((folder / "out").string()) + " 2>" +
                             ShellQuote((folder / "err").string());
    const int status = std::system(line.c_str());
    ToolRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadWholeFile(folder / "out");
    r.err = ReadWholeFile(folder / "err");
    return r;
}

// Runs `program` with `args`, each quoted, after `prefix` (variables or a wrapper such as
// "timeout 30", as shell words), with its output caught in `folder`.
inline ToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& folder, const std::string& prefix = "") {
    std::string command = prefix.empty() ? "" : prefix + " ";
    command += ShellQuote(program);
    for (const auto& a : args) command += " " + ShellQuote(a);
    return RunShell(command, folder);
}

}  // namespace Vexlore::Testing
