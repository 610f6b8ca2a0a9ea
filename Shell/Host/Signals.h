#pragma once

#include "Engine/Core/Geometry.h"

/// What the device itself draws over the game.
namespace shell
{

/// A ring that spreads and fades at a pixel of the surface. The scale is in pixels for each SD point.
void showRipple(engine::Point framePosition, float scale);
/// A turning circle in the middle of the screen. One hiding undoes any number of showings.
void showActivityCircle(bool shown);

}
