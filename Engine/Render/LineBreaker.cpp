/*
 * Breaks text into lines that fit a width, as told by the caller's measuring function. Each
 * paragraph goes to a wrapper, which takes it apart into words that end where a break is allowed
 * and adds them to the current line until one no longer fits. A word too wide for a line of its
 * own is placed character by character.
 */
#include "Engine/Render/LineBreaker.h"

#include "Engine/Render/Utf8.h"

#include <utility>

namespace engine
{
namespace
{

constexpr std::u32string_view NeverStartLine = U" ,.!?:;)]%，。、！？：；）」』】》〉”’…～・ー";
constexpr std::u32string_view NeverEndLine = U"([（「『【《〈“‘";

bool isWrittenWithoutSpaces(char32_t code)
{
    const bool isIdeographOrKana = code >= 0x2e80 && code <= 0x9fff;
    const bool isFullWidthForm = code >= 0xf900 && code <= 0xffef;
    return isIdeographOrKana || isFullWidthForm;
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    // These bans come before the permissions below. As the space is among the characters that
    // start no line, a run of spaces stays with the word before it.
    if (NeverStartLine.find(after) != NeverStartLine.npos || NeverEndLine.find(before) != NeverEndLine.npos)
        return false;
    // "well-known" may break after its hyphen, but "-5" stays together.
    const bool isHyphen = before == U'-' && (after < U'0' || after > U'9');
    return before == U' ' || isHyphen || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
}

/// Takes everything up to the next place where a line may break, with the spaces after it.
std::string_view takeWord(std::string_view& text)
{
    const std::string_view whole = text;
    char32_t last = takeCharacter(text).code;
    // `ahead` reads one character further than `text`, which follows only once no break lies
    // between. "to be" thus gives "to " and leaves "be".
    for (std::string_view ahead = text; !ahead.empty(); text = ahead)
    {
        const char32_t next = takeCharacter(ahead).code;
        if (mayBreakBetween(last, next))
            break;
        last = next;
    }
    return whole.substr(0, whole.size() - text.size());
}

std::string withoutEndSpaces(std::string text)
{
    // When there are only spaces, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// Fills lines greedily, one paragraph at a time.
class Wrapper
{
public:
    Wrapper(float maxWidth, const MeasureWidth& measure) : _maxWidth(maxWidth), _measure(measure) {}

    void addParagraph(std::string_view text)
    {
        // A paragraph taken whole leaves `text` empty, so the loop below has nothing to do.
        if (_maxWidth <= 0 || fits(std::string(text)))
            _line = std::exchange(text, {});
        while (!text.empty())
            addWord(takeWord(text));
        // This also gives an empty paragraph its empty line.
        lines.texts.push_back(std::exchange(_line, {}));
    }

    Lines lines;

private:
    // Spaces at the end do not count, so they cannot push a word onto the next line.
    bool fits(std::string line) const { return _measure(withoutEndSpaces(std::move(line))) <= _maxWidth; }

    /// False when the piece is too wide even for a line of its own, which is then left empty.
    bool place(std::string_view piece)
    {
        if (!_line.empty() && !fits(_line + std::string(piece)))
            lines.texts.push_back(withoutEndSpaces(std::exchange(_line, {})));
        if (_line.empty() && !fits(std::string(piece)))
            return false;
        _line += piece;
        return true;
    }

    void addWord(std::string_view word)
    {
        if (place(word))
            return;
        lines.cutsWord = true;
        while (!word.empty())
        {
            const std::string_view character = takeCharacter(word).bytes;
            // A character wider than the line is set anyway, or it would be lost; place() has left
            // the line empty by then.
            if (!place(character))
                _line = character;
        }
    }

    float _maxWidth;
    // Held by reference, so the function must outlive the wrapper.
    const MeasureWidth& _measure;
    std::string _line;
};

}

Lines breakLines(std::string_view text, float maxWidth, const MeasureWidth& measure)
{
    Wrapper wrapper(maxWidth, measure);
    while (!text.empty())
    {
        const std::size_t newline = text.find('\n');
        std::string_view paragraph = text.substr(0, newline);
        if (paragraph.ends_with('\r'))
            paragraph.remove_suffix(1);
        wrapper.addParagraph(paragraph);
        // Without the test for npos, adding 1 would give 0 and the last paragraph would repeat
        // forever. A newline at the very end adds no empty line.
        text = newline == text.npos ? std::string_view() : text.substr(newline + 1);
    }
    return std::move(wrapper.lines);
}

}
