#pragma once

#include <cstdint>

// All chance in the game comes from one generator, seeded from the clock when the library is loaded.
namespace QVLib
{

/// A whole number from low to high, both included. Equal bounds draw nothing.
int RandomRange(int low, int high);
float RandomRange(float low, float high);
double RandomRange(double low, double high);
long double RandomRange(long double low, long double high);

/// A number from 0 up to 1.
double RandomCanonical();

/// True with the given probability, which is a fraction: 1.0 always succeeds.
bool CheckPercentage(long double probability);

/// For tests and tools, which replay a sequence. Any seed will do; one that was read back restores that state.
void SetRandomState(std::uint64_t seed);
std::uint32_t GetRandomState();

}
