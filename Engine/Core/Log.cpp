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

void write(LogLevel level, std::string_view line)
{
    if (const LogSink& sink = immortal<Destination>().sink)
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
    return std::exchange(immortal<Destination>().sink, std::move(sink));
}

}
