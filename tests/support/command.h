#pragma once
// Running a program of the build and collecting its standard output and exit status.
#include <string>

namespace orvel::test {

struct CommandResult {
    std::string out;
    int status = 0;
    std::string errors;  // standard error, when asked for
};

// Runs a shell command line; standard error is discarded unless `keepErrors`.
CommandResult runCommand(const std::string& commandLine, bool keepErrors = false);

}  // namespace orvel::test
