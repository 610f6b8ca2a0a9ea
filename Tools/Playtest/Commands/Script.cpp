/*
 * Runs a text script against one launched game, a step for each line. The first word of a line
 * picks a function from a table, and the remainder goes to that function, which parses it as it
 * needs. Problems are checked after each step, so a failure can name the line that brought it
 * about.
 */
#include "Shell/Host/Host.h"
#include "Tools/Playtest/Command.h"

#include <iostream>

namespace playtest
{

namespace
{

using Step = void (*)(Driver&, const std::string& rest);

// Reads exactly Count numbers. With a Count of 2, "10 20" passes, while "10" fails for want of a
// number and "10 20 30" for the surplus word.
template <std::size_t Count>
std::array<float, Count> numbersIn(const std::string& text)
{
    std::array<float, Count> numbers{};
    std::istringstream words(text);
    for (float& number : numbers)
        words >> number;
    std::string surplus;
    // Reaching the end of the text with the last number does not make the stream false, so the
    // surplus word is tried only after all numbers were read.
    if (!words || words >> surplus)
        throw Failure("expected " + std::to_string(Count) + " numbers");
    return numbers;
}

void tapPoint(Driver& driver, const std::string& rest)
{
    const auto [x, y] = numbersIn<2>(rest);
    driver.tapAt({x, y});
}

void tapCell(Driver& driver, const std::string& rest)
{
    // The numbers are read as floats and cut toward zero below, so 2.7 means cell 2.
    const auto [column, row] = numbersIn<2>(rest);
    driver.tapCell(static_cast<int>(column), static_cast<int>(row));
}

void drag(Driver& driver, const std::string& rest)
{
    const auto [fromX, fromY, toX, toY] = numbersIn<4>(rest);
    driver.drag({fromX, fromY}, {toX, toY});
}

const std::map<std::string, Step> steps{
    {"tap", [](Driver& driver, const std::string& target) { driver.tap(target); }},
    {"tap-over", [](Driver& driver, const std::string& target) { driver.tryTap(target); }},
    {"tap-point", tapPoint},
    {"tap-cell", tapCell},
    {"drag", drag},
    {"type", [](Driver& driver, const std::string& text) { driver.type(text); }},
    {"enter", [](Driver& driver, const std::string&) { driver.type("\n"); }},
    {"backspace", [](Driver& driver, const std::string&) { driver.type("\b"); }},
    {"wait", [](Driver& driver, const std::string& target) { driver.waitFor(target); }},
    {"wait-gone", [](Driver& driver, const std::string& target) { driver.waitUntilGone(target); }},
    {"frames", [](Driver& driver, const std::string& count) { driver.step(shell::parseInteger(count)); }},
    {"expect", [](Driver& driver, const std::string& text) { driver.waitForText(text); }},
    {"background", [](Driver& driver, const std::string&) { driver.host().enterBackground(); }},
    {"foreground", [](Driver& driver, const std::string&) { driver.host().enterForeground(); }},
    {"tree", [](Driver&, const std::string&) { std::cout << screen::describeTree(); }},
    {"picture", [](Driver& driver, const std::string& file) { driver.savePicture(file); }},
};

void runLine(Driver& driver, const std::string& line)
{
    std::istringstream words(line);
    std::string verb;
    std::string rest;
    // "tap-point 10 20" becomes the verb "tap-point" and the rest "10 20". For a verb that stands
    // alone, the rest stays empty.
    std::getline(words >> verb >> std::ws, rest);
    if (verb.empty() || verb.starts_with('#'))
        return;
    const auto step = steps.find(verb);
    if (step == steps.end())
        throw Failure("unknown command " + verb);
    // Also drops the carriage return of a Windows line ending. For an empty rest the search gives
    // npos, and npos + 1 is 0, so nothing is erased.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    step->second(driver, rest);
    driver.expectNoProblems();
}

std::string runScript(shell::Arguments& arguments, const Options& options)
{
    const std::string file = arguments.takeWord("the script");
    arguments.finish();
    std::ifstream script(file);
    // On Linux a directory can be opened as a stream without an error, hence the second test.
    if (!script || std::filesystem::is_directory(file))
        throw Failure("cannot read " + file);

    Driver driver(options);
    // Does not wait for loading to finish, so a script has to wait for what it wants to tap.
    driver.launch();
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);)
    {
        ++lineNumber;
        try
        {
            runLine(driver, line);
        }
        catch (const std::exception& error)
        {
            // Standard exceptions of other types get the file and line too, as in "intro.txt:12:
            // unknown command tpa".
            throw Failure(file + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    // A script of nothing but comments and blank lines runs no step, so problems from the launch
    // come to light here.
    driver.expectNoProblems();
    return std::to_string(driver.frameCount()) + " frames";
}

const RegisteredCommand script("script",
                               {"FILE", "launches the game and plays one command a line (see Docs/Testing.md)",
                                runScript});

}

}
