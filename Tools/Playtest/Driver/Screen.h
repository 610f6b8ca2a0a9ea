#pragma once

#include "Engine/Scene/Node.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

/// What is on screen: the shown nodes of the running scene and of the overlay, in drawing order.
///
/// A target names nodes by member ("_CloseButton"), selector ("OnOKClicked"), class ("cDialogBox"), tag ("#3") or whole
/// caption ("OK"). "cDialogBox > OK" looks inside the matches of its left side, and "cCharacterIcon[2]" is the third
/// match.
namespace playtest::screen
{

std::vector<engine::Node*> nodes();
std::vector<engine::Node*> findAll(std::string_view target);
/// The front-most match, or null.
engine::Node* find(std::string_view target);
bool shows(std::string_view target);
/// Which of some classes or members is shown in front of the others; empty for none. Much cheaper than a search.
std::string_view frontMostOf(const std::set<std::string_view>& names);

/// The front-most shown node of a kind, or null.
template <class Kind>
Kind* find()
{
    Kind* found = nullptr;
    for (engine::Node* node : nodes())
    {
        if (auto* match = dynamic_cast<Kind*>(node))
            found = match;
    }
    return found;
}

/// Without its namespace.
const std::string& classNameOf(const engine::Node& node);
/// What a label or a button says; empty for other nodes.
std::string captionOf(const engine::Node& node);
engine::Point centreOf(const engine::Node& node);

std::vector<std::string> texts();
/// Whether some text contains the fragment.
bool showsText(std::string_view fragment);
/// The texts that look like keys whose translation is missing.
std::vector<std::string> rawTextKeys();
/// The texts that still hold a marker for a value or a choice of words, "%d", "%1n" or "{gem|gems}", left unfilled.
/// What the player typed is no marker, in its field or in a text that quotes it.
std::vector<std::string> unfilledTexts(const std::set<std::string>& typed = {});
/// Whether the text holds something that reads as such a marker.
bool hasUnfilledMarker(std::string_view text);
/// One indented line for each node, with everything that a target can name it by.
std::string describeTree();

}
