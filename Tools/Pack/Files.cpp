/*
 * Reads, writes, lists and enciphers files and runs outside programs, reporting failures as a
 * cContentError that names the file to blame. Contents pass through QVLib's byte array on the way
 * in and out. RunProgram ties the process helpers together: Spawn starts a child that prints into
 * a pipe, ReadToEnd drains the pipe, and only then is the child waited for.
 */
#include "Tools/Pack/Files.h"

#include "Generated/Settings.h"
#include "Library/QVLib/ByteArray.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

namespace Pack
{
namespace
{

QVLib::cByteArray ToByteArray(std::string_view bytes)
{
    QVLib::cByteArray array;
    array.AssignData(bytes.data(), static_cast<int>(bytes.size()), false);
    return array;
}

/// Starts a program that prints into the descriptor; returns 0 when it cannot be started.
pid_t Spawn(std::vector<std::string> command, int output)
{
    // posix_spawnp takes mutable pointers ended by a null. They point into this function's own
    // copy of the command, which outlives the call.
    std::vector<char*> arguments;
    for (std::string& argument : command)
    {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With an empty input, a program that reads it meets the end at once instead of waiting for a
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // No child has the process number 0, so it can stand for failure.
    return error == 0 ? process : 0;
}

std::string ReadToEnd(int descriptor)
{
    std::string text;
    std::array<char, BUFSIZ> chunk;
    for (ssize_t length = 0; (length = read(descriptor, chunk.data(), chunk.size())) > 0;)
    {
        text.append(chunk.data(), length);
    }
    return text;
}

}

std::string ReadFile(const Path& path)
{
    QVLib::cByteArray bytes;
    if (!bytes.LoadFile(path.string(), QVLib::eByteArrayFileMode::Binary, false))
    {
        throw cContentError(path, "cannot be read");
    }
    return std::string(bytes.GetView());
}

void WriteFile(const Path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    if (!ToByteArray(bytes).ToFile(path.string(), QVLib::eByteArrayFileMode::Binary))
    {
        throw cContentError(path, "cannot be written");
    }
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension)
{
    // The iterator would throw on a missing folder.
    if (!std::filesystem::is_directory(folder))
    {
        return {};
    }
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        const bool isHidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !isHidden && (extension.empty() || entry.path().extension() == extension))
        {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no particular order; sorting makes each run see the same sequence.
    std::ranges::sort(files);
    return files;
}

std::string Encipher(std::string_view bytes)
{
    // The header is drawn from QVLib's one random generator, which is not made for threads.
    static std::mutex generatorMutex;
    const std::scoped_lock lock(generatorMutex);

    QVLib::cByteArray array = ToByteArray(bytes);
    if (!array.AESEncrypt(ToByteArray(Settings::ContentKey)))
    {
        throw cContentError("CMake/Settings.cmake", "the content key cannot encipher");
    }
    return std::string(array.GetView());
}

std::string RunProgram(const Path& source, const std::vector<std::string>& command)
{
    std::array<int, 2> pipe{};
    // Close-on-exec keeps children started by other threads from inheriting the write end, which
    // would hold this pipe open until they exit. The copies that Spawn makes for its own child's
    // output do not carry the flag.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
    {
        throw cContentError(source, "no pipe to " + command.front());
    }
    const auto [readEnd, writeEnd] = pipe;
    const pid_t process = Spawn(command, writeEnd);
    // While this copy is open, ReadToEnd would never meet the end. If the program did not start,
    // no writer is left and the read returns at once.
    close(writeEnd);
    // Reading comes before waiting: a child that has filled the pipe blocks until someone reads,
    // and would never exit.
    const std::string output = ReadToEnd(readEnd);
    close(readEnd);

    // Tested only now, so that both ends are closed on this path too.
    if (process == 0)
    {
        throw cContentError(source, "needs " + command.front() + " (see CMake/Packages.txt)");
    }
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(process, &status, 0) != process || status != 0)
    {
        throw cContentError(source, command.front() + " failed: " + output);
    }
    return output;
}

}
