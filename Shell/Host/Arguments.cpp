/*
 * Reads a command line by removing each word it understands from one shared list. Flags and
 * options are taken by name first, then the remaining words in order, and finish rejects
 * leftovers. runProgram wraps the whole run and turns exceptions into a message and an exit code.
 */
#include "Shell/Host/Arguments.h"

#include <charconv>
#include <iostream>

namespace shell
{

namespace
{

// Lets a caller tell a wrong command line from a run that failed, which returns EXIT_FAILURE.
constexpr int usageExitCode = 2;
constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

// The whole text must be the number: "12px", "+5", " 5", the empty text and values beyond int all
// give nothing.
std::optional<int> toInteger(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Both limits are themselves allowed.
bool isSide(std::optional<int> length)
{
    return length && *length >= shortestSide && *length <= longestSide;
}

}

// Removes every occurrence, so a repeated flag is harmless to finish.
bool Arguments::takeFlag(std::string_view name)
{
    return std::erase(_words, name) > 0;
}

// Takes the first occurrence alone; a second one stays in the list for finish to refuse.
std::optional<std::string> Arguments::takeOption(std::string_view name)
{
    const auto option = std::ranges::find(_words, name);
    if (option == _words.end())
        return std::nullopt;
    // The end test must come first, as option[1] exists only if a word follows.
    if (option + 1 == _words.end() || option[1].empty())
        throw UsageError(std::string(name) + " needs a value");
    // Copied before the erase, which destroys the word.
    std::string value = option[1];
    _words.erase(option, option + 2);
    return value;
}

std::string Arguments::takeWord(std::string_view purpose)
{
    if (_words.empty())
        throw UsageError(std::string(purpose) + " is missing");
    std::string word = _words.front();
    _words.erase(_words.begin());
    return word;
}

void Arguments::finish() const
{
    if (!_words.empty())
        throw UsageError("unknown argument " + _words.front());
}

int runProgram(std::string_view name, std::vector<std::string> words, void (*printHelp)(), void (*run)(Arguments&))
{
    try
    {
        Arguments arguments(std::move(words));
        // Help wins over everything else on the line, even over words that run would refuse.
        if (arguments.takeFlag("--help"))
            printHelp();
        else
            run(arguments);
        return EXIT_SUCCESS;
    }
    catch (const UsageError& error)
    {
        std::cerr << name << ": " << error.what() << " (see " << name << " --help)\n";
        return usageExitCode;
    }
    catch (const std::exception& error)
    {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

int parseInteger(std::string_view text)
{
    const std::optional<int> value = toInteger(text);
    if (!value)
        throw UsageError(std::string(text) + " is not a whole number");
    return *value;
}

PixelSize takeSize(Arguments& arguments)
{
    const std::optional<std::string> option = arguments.takeOption("--size");
    if (!option)
        return defaultWindowSize;
    const std::string_view text = *option;
    const std::size_t cross = text.find('x');
    const std::optional<int> width = toInteger(text.substr(0, cross));
    // For "1136x768" the cross is at 4, giving "1136" and "768". Without a cross the height is
    // empty and the size is refused.
    const std::optional<int> height = cross == text.npos ? std::nullopt : toInteger(text.substr(cross + 1));
    if (!isSide(width) || !isSide(height))
        throw UsageError(std::string(text) + " is not a size like 1136x768, with sides from " +
                         std::to_string(shortestSide) + " to " + std::to_string(longestSide));
    return {*width, *height};
}

}
