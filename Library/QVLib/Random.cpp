/*
 * Draws whole and real numbers from one shared state, which each step of the generator advances.
 * Whole numbers are made of random bits, and unsuitable draws are repeated so that no value is
 * favoured. A replay therefore needs the same state and the same calls in the same order.
 */
#include "Library/QVLib/Random.h"

#include <bit>
#include <ctime>

// The distributions are written out because those of the standard libraries differ from each other.
namespace QVLib
{
namespace
{

// Park and Miller's minimal standard generator.
constexpr std::uint32_t Modulus = 2'147'483'647;
// Its 64 bits make room for the product with the state, which can reach about 1.04e14.
constexpr std::uint64_t Multiplier = 48'271;

constexpr std::uint32_t OutputCount = Modulus - 1;
constexpr int BitsPerStep = 30;
constexpr int WordBits = 32;

std::uint32_t StateFromSeed(std::uint64_t seed)
{
    const auto state = static_cast<std::uint32_t>(seed % Modulus);
    // From 0 the generator would never get away. Seeds from 1 to Modulus - 1 pass unchanged, which
    // lets a state that was read back be restored.
    return state == 0 ? 1 : state;
}

std::uint32_t g_State = StateFromSeed(std::time(nullptr));

/// Steps the generator and gives a value below OutputCount.
std::uint32_t Step()
{
    g_State = static_cast<std::uint32_t>(Multiplier * g_State % Modulus);
    return g_State - 1;
}

std::uint32_t DrawBits(int count)
{
    if (count > BitsPerStep)
    {
        const int lowCount = count - count / 2;
        // Drawn in a statement of its own to fix the order of the draws. A count of 31 splits into
        // 15 high and 16 low bits.
        const std::uint32_t high = DrawBits(count / 2);
        return high << lowCount | DrawBits(lowCount);
    }

    // The outputs of the last, incomplete block would favour small values.
    const std::uint32_t limit = OutputCount >> count << count;
    std::uint32_t output = Step();
    // For 3 bits the limit is 2147483640, so the six highest outputs are drawn again.
    while (output >= limit)
    {
        output = Step();
    }
    return output & ((1u << count) - 1);
}

}

int RandomRange(int low, int high)
{
    // Unsigned, because the distance between distant bounds would overflow an int; low must not
    // exceed high.
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    if (span == 0)
    {
        return low;
    }
    if (span == UINT32_MAX)
    {
        return static_cast<int>(DrawBits(WordBits));
    }

    // For 1 to 6 the span is 5, which takes 3 bits; offsets 6 and 7 are drawn again.
    const auto bitCount = static_cast<int>(std::bit_width(span));
    std::uint32_t offset = DrawBits(bitCount);
    while (offset > span)
    {
        offset = DrawBits(bitCount);
    }
    return static_cast<int>(static_cast<std::uint32_t>(low) + offset);
}

float RandomRange(float low, float high)
{
    const float unit = static_cast<float>(Step()) / static_cast<float>(OutputCount);
    return low + (high - low) * unit;
}

double RandomRange(double low, double high)
{
    return low + (high - low) * RandomCanonical();
}

long double RandomRange(long double low, long double high)
{
    return RandomRange(static_cast<double>(low), static_cast<double>(high));
}

double RandomCanonical()
{
    constexpr double Radix = OutputCount;
    const double lowDigit = Step();
    const double highDigit = Step();
    // The two outputs act as digits in base OutputCount, which gives finer steps than one would.
    // The largest quotient rounds to 1.
    return (lowDigit + highDigit * Radix) / (Radix * Radix);
}

bool CheckPercentage(long double probability)
{
    // Equality counts because the drawn number can round to 1, and a probability of 1.0 must still
    // succeed.
    return probability >= RandomCanonical();
}

void SetRandomState(std::uint64_t seed)
{
    g_State = StateFromSeed(seed);
}

std::uint32_t GetRandomState()
{
    return g_State;
}

}
