#pragma once

#include <string>
#include <variant>

enum class Action { Import, Summarise };

// What the user asked for.
struct Request {
    Action action = Action::Import;
    std::string file;
};

inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

// The request, or the status to end with after help or a complaint has been printed.
std::variant<Request, int> ReadCommandLine(int argc, char** argv);
