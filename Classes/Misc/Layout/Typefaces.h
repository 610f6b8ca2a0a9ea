#pragma once

/// Every typeface that the game sets words in, by name: those that the layouts name, those that the code chooses (the
/// order numbers on the battle's icons in Lato-BoldItalic, by way of the engine's stand-in for the name that they
/// give it; the message box's faces) and the face of the scripts that the others lack. The start checks each of them,
/// and building the content refuses a layout that names another, so that no words are set in a face unchecked.
inline constexpr const char* TYPEFACES[] = {"Lato-Regular",  "Lato-Bold",      "Lato-Black",  "Lato-BoldItalic",
                                            "Vollkorn-Bold", "Vollkorn-Black", "wqy-microhei"};
