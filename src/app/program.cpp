#include "app/program.h"

#include <chrono>

namespace orvel {

std::tm Program::systemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::mt19937::result_type Program::clockSeed() {
    return static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace orvel
