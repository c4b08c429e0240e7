#include "support/command.h"

#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orvel::test {

CommandResult runCommand(const std::string& commandLine, bool keepErrors) {
    CommandResult r;
    char errorFile[] = "/tmp/orvel-stderr-XXXXXX";
    const int fd = keepErrors ? mkstemp(errorFile) : -1;
    if (fd >= 0) close(fd);
    const std::string redirect = fd >= 0 ? std::string(" 2>") + errorFile : " 2>/dev/null";
    FILE* pipe = popen((commandLine + redirect).c_str(), "r");
    if (!pipe) return {"", -1, ""};
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) r.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (fd >= 0) {
        std::ifstream in(errorFile);
        std::ostringstream text;
        text << in.rdbuf();
        r.errors = text.str();
        std::remove(errorFile);
    }
    return r;
}

}  // namespace orvel::test
