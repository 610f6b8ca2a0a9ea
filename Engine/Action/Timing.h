#pragma once

namespace engine
{

/// A span counts as over when less than this is left, so that rounding in a sum of frames never costs one more.
inline constexpr double TimeTolerance = 1e-5;

}
