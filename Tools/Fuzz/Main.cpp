// `fuzz TARGET [libFuzzer's options] [FOLDER... | FINDING]` runs one target, by default from its seeds, keeping what it
// learns in corpus/TARGET beside the program.

#include "Engine/Core/Log.h"
#include "Tools/Fuzz/Targets.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

fuzz::Target chosenTarget = nullptr;

[[noreturn]] void exitWithUsage()
{
    std::cerr << "fuzz TARGET [-max_total_time=SECONDS] [other options of libFuzzer] [FINDING]\nTargets:";
    for (const auto& [name, target] : fuzz::targets())
        std::cerr << ' ' << name;
    std::cerr << '\n';
    std::exit(EXIT_FAILURE);
}

/// libFuzzer ignores options that begin with two dashes, and hands them on to the processes that it starts for -jobs.
constexpr std::string_view targetOption = "--target=";

/// The target named by the first word, which is either the bare name or the option that stands in for it.
std::string toTargetName(std::string_view word)
{
    return std::string(word.starts_with(targetOption) ? word.substr(targetOption.size()) : word);
}

/// With the target's name as an option that libFuzzer passes over, and with the target's folders unless a finding is to
/// be replayed or the folders are given.
std::vector<std::string> toFuzzerArguments(std::vector<std::string> words)
{
    const std::string name = toTargetName(words[1]);
    words[1] = std::string(targetOption) + name;
    if (words.size() > 2 && !words.back().starts_with('-'))
        return words;

    const auto corpus = std::filesystem::canonical("/proc/self/exe").parent_path() / "corpus" / name;
    std::filesystem::create_directories(corpus);
    words.push_back(corpus);
    words.push_back(fuzz::seedFolder(name));
    return words;
}

}

extern "C" int LLVMFuzzerInitialize(int* count, char*** words)
{
    const std::string name = *count < 2 ? "" : toTargetName((*words)[1]);
    if (!fuzz::targets().contains(name))
        exitWithUsage();
    chosenTarget = fuzz::targets().at(name);
    engine::setLogSink([](engine::LogLevel, std::string_view) {});

    static std::vector<std::string> arguments = toFuzzerArguments({*words, *words + *count});
    static std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    *count = static_cast<int>(pointers.size());
    *words = pointers.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    chosenTarget({bytes, size});
    return 0;
}
