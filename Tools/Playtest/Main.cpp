/*
 * Runs one playtest command from the command line. shell::runProgram receives the help printer and
 * runCommand, which takes the common options, then the command's name, and hands the remaining
 * arguments to the command found under it. The text that the command returns is printed as one
 * line. Commands are looked up in a registry, so a new one needs no change here.
 */
#include "Tools/Playtest/Command.h"

#include <iostream>
#include <set>

namespace
{

using namespace playtest;

constexpr const char* commonOptions = R"(
Options of every command:
  --seed N      the seed of the game's chance (default 1)
  --data DIR    the folder of the save (default: a fresh temporary one)
  --size WxH    the size of the screen (default 1136x768)
  --server URL  the scheme and host of the game's web server
  --store-repeat now|event|verify|restart
                the sandbox store answers twice for each purchase: at once, on the next event, after a second
                check of the receipt, or at the next start if a kill cut the first short
)";

void printHelp()
{
    std::cout << "Plays the real game without a display. A command exits with 0 only when it held.\n\n";
    for (const auto& [name, command] : RegisteredCommand::all())
        std::cout << "playtest " << name << ' ' << command.usage << "\n    " << command.summary << '\n';
    std::cout << commonOptions;
}

Options takeOptions(shell::Arguments& arguments)
{
    Options options;
    options.size = shell::takeSize(arguments);
    options.dataFolder = arguments.takeOption("--data").value_or("");
    options.server = arguments.takeOption("--server").value_or("");
    options.storeRepeat = arguments.takeOption("--store-repeat").value_or("");
    // An option that was not given arrives as the empty string, which is why that is among the
    // accepted values.
    if (!std::set<std::string>{"", "now", "event", "verify", "restart"}.contains(options.storeRepeat))
        throw shell::UsageError("--store-repeat takes now, event, verify or restart");
    // Without the option, the seed keeps the default that Options gives it.
    if (const std::optional<std::string> seed = arguments.takeOption("--seed"))
        options.seed = shell::parseInteger(*seed);
    return options;
}

void runCommand(shell::Arguments& arguments)
{
    // Taken before the name, so that the common options are out of the way when the command reads
    // its own arguments.
    const Options options = takeOptions(arguments);
    const std::string name = arguments.takeWord("the command");
    const auto command = RegisteredCommand::all().find(name);
    if (command == RegisteredCommand::all().end())
        throw shell::UsageError("unknown command " + name);
    const std::string figure = command->second.run(arguments, options);
    std::cout << figure << '\n';
}

}

int main(int count, char** words)
{
    // The first word is the program's own name and is skipped.
    return shell::runProgram("playtest", {words + 1, words + count}, printHelp, runCommand);
}
