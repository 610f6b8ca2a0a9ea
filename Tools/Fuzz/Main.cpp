// `fuzz TARGET [libFuzzer's options]` runs one target, from its seeds, and keeps what it learns in corpus/TARGET beside
// the program.

#include "Engine/Core/Log.h"
#include "Tools/Fuzz/Targets.h"

#include <iostream>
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

/// Without the target's name, and with its folders unless a finding is to be replayed.
std::vector<std::string> toFuzzerArguments(std::vector<std::string> words)
{
    const std::string name = words[1];
    words.erase(words.begin() + 1);
    if (words.size() > 1 && !words.back().starts_with('-'))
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
    if (*count < 2 || !fuzz::targets().contains((*words)[1]))
        exitWithUsage();
    chosenTarget = fuzz::targets().at((*words)[1]);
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
