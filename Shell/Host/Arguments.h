#pragma once

#include "Shell/Host/PixelSize.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shell
{

/// A command line that makes no sense.
struct UsageError : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// The words of a command, taken out one by one; whatever is wrong with them throws a UsageError.
class Arguments
{
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    bool takeFlag(std::string_view name);
    /// The word after the option's name.
    std::optional<std::string> takeOption(std::string_view name);
    /// The first word left. Take the options first.
    std::string takeWord(std::string_view purpose);
    bool isEmpty() const { return _words.empty(); }
    /// Refuses any word that nobody has taken.
    void finish() const;

private:
    std::vector<std::string> _words;
};

/// Runs a program, or its help when "--help" asks for it. An exception becomes a message and a failing exit code.
int runProgram(std::string_view name, std::vector<std::string> words, void (*printHelp)(), void (*run)(Arguments&));

int parseInteger(std::string_view text);
/// The value of the option "--size WxH", or the default size.
PixelSize takeSize(Arguments& arguments);

}
