/*
 * Runs programs as child processes. StartProgram builds the argument array and replaces the child
 * with the program, while RunProgram points its output at a file in a temporary folder, waits for
 * the end, and returns the exit code with the file's text.
 */
#include "Tests/Support/Program.h"

#include "Shell/Host/Installation.h"
#include "Tests/Support/TemporaryFolder.h"

#include <fcntl.h>
#include <unistd.h>

std::string BuiltProgram(const std::string& name)
{
    return shell::programFolder() / name;
}

playtest::ChildProcess StartProgram(std::vector<std::string> words, int output)
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    return playtest::ChildProcess([&]() -> int {
        constexpr int notFound = 127;
        if (output >= 0)
        {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        execvp(arguments[0], arguments.data());
        // Reached only when execvp fails; _exit skips the exit handlers that the child shares with
        // its parent.
        _exit(notFound);
    });
}

sProgramResult RunProgram(std::vector<std::string> words)
{
    const cTemporaryFolder folder;
    const int output = open(folder.Write("output", "").c_str(), O_WRONLY | O_CLOEXEC);
    const int exitCode = StartProgram(std::move(words), output).wait();
    close(output);
    return {exitCode, folder.Read("output")};
}
