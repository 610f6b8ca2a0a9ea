#pragma once

#include "Library/QVLib/String.h"

/// Tells the player, in the engine's message box, what cannot go on for want of one of the game's own files. Those are
/// checked when the game is built, so only a damaged installation lacks one, and the cure is to install it again.
void ShowDamagedFile(const QVLib::cBasicString& whatStops, const QVLib::cBasicString& file);
