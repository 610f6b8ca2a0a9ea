#pragma once

/// Given with a data folder, makes bench launch the game once on it and print where the time went.
inline constexpr char launchOption[] = "--launch-once";

int runLaunch(const char* dataFolder);
