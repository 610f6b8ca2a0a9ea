#pragma once

#include "Library/QVLib/String.h"

/// The first record of the game data that the save names and this build does not know, as the player is told of it
/// ("class 32"), or empty when it knows them all. A save that names one would load without whatever names it: a unit,
/// a character, a weapon, a skill or a level's progress.
QVLib::cBasicString FindUnknownSavedRecord();
