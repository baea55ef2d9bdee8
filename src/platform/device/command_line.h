#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/engine.h"

namespace dentwell {

/// The options that every program which runs the game takes, and room for a program's own.
class CommandLine {
public:
    /// Adds --data-dir, --seed, --size, --scene and --content, which write to `options`.
    CommandLine(const std::string& description, EngineOptions& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void AddRequiredArgument(const std::string& name, std::string& value, const std::string& help);
    /// Parses, runs the program and gives its exit status. Whatever goes wrong is told in one line.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
};

}  // namespace dentwell
