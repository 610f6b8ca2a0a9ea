/*
 * Sends every line through write(), which picks the place: the list of a holdLog() running on this
 * thread, else the installed sink, else standard error. The list belongs to one thread, while the
 * sink is shared by the whole process.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Immortal.h"

#include <cstdio>
#include <utility>

namespace engine
{
namespace
{

struct Destination
{
    LogSink sink;
};

/// Where this thread's lines go instead of the sink, while a holdLog runs on it.
thread_local std::vector<LogLine>* held = nullptr;

void write(LogLevel level, std::string_view line)
{
    if (held)
        held->push_back({level, std::string(line)});
    else if (const LogSink& sink = immortal<Destination>().sink)
        sink(level, line);
    else
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(line.size()),
                     line.data());
}

}

void log(std::string_view line)
{
    write(LogLevel::Info, line);
}

void logError(std::string_view line)
{
    write(LogLevel::Error, line);
}

LogSink setLogSink(LogSink sink)
{
    // An empty sink brings back the output to standard error.
    return std::exchange(immortal<Destination>().sink, std::move(sink));
}

std::vector<LogLine> holdLog(const std::function<void()>& work)
{
    std::vector<LogLine> lines;
    // The previous list is kept so that a nested holdLog() gives the thread back to the outer one.
    std::vector<LogLine>* const outer = std::exchange(held, &lines);
    try
    {
        work();
    }
    catch (...)
    {
        // Without this the pointer would outlive the local list. The lines held so far are lost
        // with the exception.
        held = outer;
        throw;
    }
    held = outer;
    return lines;
}

void log(const LogLine& line)
{
    write(line.level, line.text);
}

}
