#pragma once
// Reading the installation files: built-in text tables and whole binary files.
#include <string>
#include <vector>

namespace orvel {

// A missing, short or unreadable installation file. The program shows the installation error and ends.
struct InstallationError {
    std::string file;
    std::string detail;
};

// The records of a text table: comma-separated fields, one record per line; blank lines and lines
// starting with "#" are skipped. Throws InstallationError when the file cannot be read.
std::vector<std::vector<std::string>> readTableFile(const std::string& path);

// The same, checking that there are `rows` records of at least `fields` fields each.
std::vector<std::vector<std::string>> readTableFile(const std::string& path, std::size_t rows, std::size_t fields);

// A whole binary file, in one read. Throws InstallationError when it cannot be read.
std::vector<char> readBinaryFile(const std::string& path);

// Field conversions that throw InstallationError naming the file on a bad value.
double tableNumber(const std::string& path, const std::string& field);
int tableInteger(const std::string& path, const std::string& field);

}  // namespace orvel
