/*
 * Defines the string class used across the library, a standard string whose editing and searching
 * calls tolerate null pointers and positions past the end. Arguments are first turned into
 * sTextView, which makes null an empty text. Appending, inserting and erasing by position all end
 * in replace, where CanReplace checks position and length once for all of them. Reading by
 * position goes through Slice, which shortens a range that runs over the end. Concatenation,
 * number conversion and hashing are built on top of the class.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iomanip>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace QVLib
{

/// A view of any kind of text, in which a null pointer counts as the empty text.
template <class C>
struct sTextView : std::basic_string_view<C>
{
    using View = std::basic_string_view<C>;

    sTextView(View text) : View(text) {}
    sTextView(const std::basic_string<C>& text) : View(text) {}
    // The null test comes first because the standard view measures the text through the pointer.
    sTextView(const C* text) : View(text ? View(text) : View()) {}
    // With a null pointer the count is ignored, whatever it is.
    sTextView(const C* text, std::size_t count) : View(text ? View(text, count) : View()) {}

    /// Like substr, but a position past the end gives the empty text.
    View Slice(std::size_t position, std::size_t count) const
    {
        // The standard substr throws when the position exceeds the size. Capped to the size it
        // yields nothing: slicing "abc" at 5 gives "".
        return this->substr(std::min(position, this->size()), count);
    }
};

/// The standard string, except that a bad position or a null pointer is clamped or ignored and never throws.
template <class C>
class cBasicStringOf : public std::basic_string<C>
{
    using Base = std::basic_string<C>;
    using Self = cBasicStringOf;
    using Text = sTextView<C>;
    using Size = std::size_t;
    using Place = typename Base::const_iterator;

public:
    using Base::npos;

    cBasicStringOf() = default;
    cBasicStringOf(const C* text) : Base(Text(text)) {}
    cBasicStringOf(const C* text, Size count) : Base(Text(text, count)) {}
    cBasicStringOf(Size count, C character) : Base(count, character) {}
    cBasicStringOf(const Base& text) : Base(text) {}
    cBasicStringOf(Base&& text) noexcept : Base(std::move(text)) {}
    cBasicStringOf(std::basic_string_view<C> text) : Base(text) {}

    // The constraint keeps two plain integers out of this template, so a call such as (3, 65)
    // means a count and a character.
    template <std::input_iterator Iterator>
    cBasicStringOf(Iterator first, Iterator last) : Base(first, last)
    {
    }

    // One shared empty string per character type, for callers that need a reference outliving the
    // call.
    static const Self& empty_str()
    {
        static const Self empty;
        return empty;
    }

    // Takes exactly the character type, so an int is not silently narrowed into a character.
    Self& operator=(std::same_as<C> auto character) { return assign(1, character); }
    // The argument is a complete string of its own before the old content goes, so a string can be
    // assigned a part of itself.
    Self& assign(Self text) { return *this = std::move(text); }
    Self& assign(const C* text, Size count) { return assign(Self(text, count)); }
    Self& assign(Size count, C character) { return assign(Self(count, character)); }
    Self& assign(Text text, Size position, Size count) { return assign(text.Slice(position, count)); }

    Self& operator+=(Text text) { return append(text); }
    Self& operator+=(C character) { return append(1, character); }
    // Appending is an insertion at the end, and an insertion is a replacement of zero characters,
    // so the checks in replace cover it.
    Self& append(Text text) { return insert(this->size(), text); }
    Self& append(const C* text, Size count) { return append(Text(text, count)); }
    Self& append(Size count, C character) { return append(Base(count, character)); }
    Self& append(Text text, Size position, Size count) { return append(text.Slice(position, count)); }

    // A position past the end inserts nothing: "abc" with an insertion at 5 stays "abc".
    Self& insert(Size at, Text text) { return replace(at, 0, text); }
    Self& insert(Size at, const C* text, Size count) { return replace(at, 0, text, count); }
    Self& insert(Size at, Size count, C character) { return replace(at, 0, count, character); }
    Self& insert(Size at, Text text, Size position, Size count) { return replace(at, 0, text, position, count); }

    // Does all or nothing: a bad position or an excessive result leaves the string as it was. A
    // length that runs past the end just stops there.
    Self& replace(Size at, Size length, Text text)
    {
        if (CanReplace(at, length, text.size()))
        {
            Base::replace(at, length, text);
        }
        return *this;
    }

    Self& replace(Size at, Size length, Size count, C character)
    {
        // The count is checked before the filler is built, so an enormous count costs no memory
        // and does not throw.
        return CanReplace(at, length, count) ? replace(at, length, Base(count, character)) : *this;
    }

    Self& replace(Size at, Size length, const C* text, Size count) { return replace(at, length, Text(text, count)); }

    Self& replace(Size at, Size length, Text text, Size position, Size count)
    {
        // A source position past its end cancels the whole replacement, removal included. Slice
        // would give an empty text here and so turn the call into an erasure.
        return position <= text.size() ? replace(at, length, text.substr(position, count)) : *this;
    }

    Self& erase(Size at = 0, Size length = npos) { return replace(at, length, empty_str()); }
    // The iterator forms go straight to the standard string and are not checked, so the iterators
    // must be valid ones of this string.
    auto erase(Place place) { return Base::erase(place); }
    auto erase(Place first, Place last) { return Base::erase(first, last); }

    Self substr(Size at = 0, Size length = npos) const { return Slice(at, length); }
    // Returns how many characters were copied, 0 for a null target. No terminating zero is
    // written.
    Size copy(C* target, Size count, Size at = 0) const { return target ? Slice(at, count).copy(target, count) : 0; }

    int compare(Text text) const { return compare(0, npos, text); }
    int compare(Size at, Size length, Text text) const { return Slice(at, length).compare(text); }
    int compare(Size at, Size length, const C* text, Size count) const { return compare(at, length, {text, count}); }

    int compare(Size at, Size length, Text text, Size position, Size count) const
    {
        // A position past the end of the other text compares with the empty text.
        return compare(at, length, text.Slice(position, count));
    }

    using Base::find, Base::find_first_of, Base::find_first_not_of;
    using Base::rfind, Base::find_last_of, Base::find_last_not_of;
    // These pointer overloads replace the inherited ones so that null counts as empty. An empty
    // text is found at the start position if that lies within the string, whereas an empty set
    // gives npos in find_first_of.
    Size find(const C* text, Size at = 0) const { return find(Text(text), at); }
    Size find(const C* text, Size at, Size count) const { return find(Text(text, count), at); }
    Size rfind(const C* text, Size at = npos) const { return rfind(Text(text), at); }
    Size rfind(const C* text, Size at, Size count) const { return rfind(Text(text, count), at); }
    Size find_first_of(const C* set, Size at = 0) const { return find_first_of(Text(set), at); }
    Size find_first_of(const C* set, Size at, Size count) const { return find_first_of(Text(set, count), at); }
    Size find_last_of(const C* set, Size at = npos) const { return find_last_of(Text(set), at); }
    Size find_last_of(const C* set, Size at, Size count) const { return find_last_of(Text(set, count), at); }
    Size find_first_not_of(const C* set, Size at = 0) const { return find_first_not_of(Text(set), at); }
    Size find_first_not_of(const C* set, Size at, Size count) const { return find_first_not_of(Text(set, count), at); }
    Size find_last_not_of(const C* set, Size at = npos) const { return find_last_not_of(Text(set), at); }
    Size find_last_not_of(const C* set, Size at, Size count) const { return find_last_not_of(Text(set, count), at); }

    /// An index past the end reads the terminating zero.
    C& at(Size index) { return this->data()[std::min(index, this->size())]; }
    const C& at(Size index) const { return this->data()[std::min(index, this->size())]; }
    // Follows the same rule as at: index 9 of "abc" reads the zero. Writing needs an index below
    // size(), because the terminator has to stay zero.
    C& operator[](Size index) { return at(index); }
    const C& operator[](Size index) const { return at(index); }

    // A null pointer equals the empty string. The right side ends at its first zero, so a string
    // with a zero inside it never equals a literal cut off there.
    friend bool operator==(const Self& left, const C* right) { return left.compare(right) == 0; }

    /// Lets a test framework show the string as a text, and not as a list of characters.
    friend void PrintTo(const Self& text, std::ostream* stream) { *stream << std::quoted(text.c_str()); }

private:
    // The longest result that replace, and whatever is built on it, may produce. Longer results
    // are refused, not cut.
    static constexpr Size MaxLength = 4'294'967'279;

    std::basic_string_view<C> Slice(Size at, Size length) const { return Text(*this).Slice(at, length); }

    bool CanReplace(Size at, Size length, Size newLength) const
    {
        // Compares with the room left instead of adding lengths, since a sum with a count near
        // npos would wrap round. For size 5, position 3 and length 10, two characters go, three
        // stay, and 4294967276 may come in.
        return at <= this->size() && newLength <= MaxLength - (this->size() - Slice(at, length).size());
    }
};

/// The game's string: UTF-8, counted in bytes.
using cBasicString = cBasicStringOf<char>;

template <class T>
concept BasicString = std::same_as<std::remove_cvref_t<T>, cBasicString>;

// Accepts whatever converts to a text view, or exactly a char. A number does not qualify and has
// to pass through ToString first.
template <class T>
concept Appendable = std::convertible_to<T, sTextView<char>> || std::same_as < std::remove_cvref_t<T>,
char > ;

// One side must be a cBasicString, which leaves sums of purely standard strings to the standard
// operators. Using += carries over the null and length rules.
template <Appendable Left, Appendable Right>
requires BasicString<Left> || BasicString<Right> cBasicString operator+(Left&& left, Right&& right)
{
    cBasicString result;
    result += left;
    result += right;
    return result;
}

// Every integral type prints as a number, so a char prints its code and true prints "1".
template <std::integral Integer>
cBasicString ToString(Integer value)
{
    return std::to_string(value);
}

/// Fixed-point text with exactly that many decimals. No conversion in this file follows the locale.
cBasicString ToString(double value, unsigned decimals);

/// These read the number at the start of the text, 0 when there is none; `used` receives its length in characters.
int StringToInt(const cBasicString& text, unsigned* used = nullptr, int base = 10);
std::int64_t StringToInt64(const cBasicString& text, unsigned* used = nullptr, int base = 10);
float StringToFloat(const cBasicString& text, unsigned* used = nullptr);
double StringToDouble(const cBasicString& text, unsigned* used = nullptr);

/// Replaces every occurrence, left to right; inserted text is not searched again.
cBasicString ReplaceSubString(cBasicString text, const cBasicString& find, const cBasicString& replacement);

}

// Hashes exactly like the standard string with the same content, so the class can be a key in
// unordered containers.
template <class C>
struct std::hash<QVLib::cBasicStringOf<C>> : std::hash<std::basic_string<C>>
{
};
