#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

/// The time of day, as a span since 1970. Nothing else in the game asks the system for it.
namespace engine::clock
{

std::chrono::microseconds now();
std::int64_t seconds();

/// Lets tests and tools tell the time; an empty source is the system's clock.
void setSource(std::function<std::chrono::microseconds()> source);

}
