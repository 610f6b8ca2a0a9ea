/*
 * Tells the time of day from the source last set or, while that is empty, from the system's clock;
 * seconds() goes through now() and so follows the same source.
 */
#include "Engine/Core/Clock.h"

#include "Engine/Core/Immortal.h"

namespace engine::clock
{
namespace
{

struct TimeSource
{
    std::function<std::chrono::microseconds()> read;
};

}

std::chrono::microseconds now()
{
    if (const auto& read = immortal<TimeSource>().read)
        return read();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

std::int64_t seconds()
{
    // The cast cuts off the fraction: 1,999,999 microseconds give 1.
    return std::chrono::duration_cast<std::chrono::seconds>(now()).count();
}

void setSource(std::function<std::chrono::microseconds()> source)
{
    immortal<TimeSource>().read = std::move(source);
}

}
