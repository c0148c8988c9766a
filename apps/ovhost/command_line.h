#pragma once

#include <string>
#include <variant>

#include "host/book/area.h"

enum class Action { Import, Summarise, Export, Copy };

// What the user asked for.
struct Request {
    Action action = Action::Import;
    std::string file;
    host::Area range;
    std::string output;
};

inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

// The request, or the status to end with after help or a complaint has been printed.
std::variant<Request, int> ReadCommandLine(int argc, char** argv);
