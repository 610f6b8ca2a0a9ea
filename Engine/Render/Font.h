#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Face;
struct Mask;

/// A typeface at a size in pixels. The characters that it lacks come from a face that has Chinese and Japanese.
class Font
{
public:
    /// An unknown name gives the default typeface.
    Font(const std::string& name, float size);

    /// The file of the default typeface, such as "Fonts/Lato-Bold.ttf", in which most of the game's words are set.
    static std::string defaultFile();
    /// The file that a typeface of that name is read from, such as "Fonts/Lato-Black.ttf" for "Lato-Black", even when
    /// it is missing.
    static std::string fileOf(const std::string& name);
    /// Whether the file is there, opens as a typeface and holds in each of its tables what the table's checksum says.
    static bool canOpen(std::string_view path);

    float lineHeight() const;
    float width(std::string_view line) const;
    /// Draws one line, whose top-left corner goes to the given place.
    void draw(std::string_view line, Mask& mask, int left, int top) const;

private:
    /// A stretch of a line that is set in one face.
    struct Run
    {
        std::shared_ptr<Face> face;
        std::string text;
    };

    std::vector<Run> split(std::string_view line) const;

    float _size;
    /// Null only when neither the default typeface nor the one for other scripts opens.
    std::shared_ptr<Face> _face;
};

}
