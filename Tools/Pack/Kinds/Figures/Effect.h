#pragma once

#include "Tools/Pack/Kinds/Figures/Element.h"
#include "Tools/Pack/Plan.h"

namespace Pack::Figures
{

/// Writes the folder of one effect, whose only animation is "effect". Each of the libraries gives shapes and colours.
void WriteEffect(const cElement& effect, const std::vector<cElement>& libraries, const cOutputs& outputs);

}
