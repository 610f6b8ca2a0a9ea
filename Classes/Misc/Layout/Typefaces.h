#pragma once

/// The typefaces that the layouts set their words in, by the names that they give them. The start checks each of
/// them, and building the content refuses a layout that names another, so that no screen shows a face unchecked.
inline constexpr const char* LAYOUT_TYPEFACES[] = {"Lato-Regular", "Lato-Bold", "Lato-Black", "Vollkorn-Bold",
                                                   "Vollkorn-Black"};
