/*
 * Turns a character folder on disk into drawable parts and cached frame records. The sheet file
 * yields a Sprite for each usable texture, added to the character at hand, while the animation
 * file yields frames, effect positions and markers that go into the AnimationCache singleton under
 * the folder's name. Characters of one folder thus share those records: the sheet is read again
 * for each, but the animation file is skipped once the cache has marked the folder. The elements
 * passed between the helpers point into the DataFile that parsed them, so that object must outlive
 * the walk.
 */
#include "Library/FTC/Parser.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/XmlNesting.h"
#include "Engine/Scene/Director.h"
#include "Library/FTC/AnimationCache.h"
#include "Library/FTC/Character.h"
#include "Library/FTC/Sprite.h"
#include "Library/QVLib/ByteArray.h"
#include "Library/QVLib/Format.h"

#include <cmath>
#include <optional>
#include <rapidxml/rapidxml.hpp>

namespace FTC
{
namespace
{

using Element = rapidxml::xml_node<>;
using Name = QVLib::cBasicString;

constexpr char Slashes[] = "/\\";
constexpr char EffectPositionPart[] = "effect_pos";
constexpr char GhostMark[] = "ftcghost";
constexpr char UnnamedAnimation[] = "_init";
constexpr float SDPointsPerDataUnit = 0.25f;
constexpr char SheetFile[] = "%s/sheets.dat";
constexpr char AnimationFile[] = "%s/animations.dat";

/// Beyond these a file can only be damaged, and reading on would exhaust the memory.
constexpr float MaxFrameCount = 100'000;
constexpr float MaxZIndex = 1e9f;

/// A data file, parsed in place.
class DataFile
{
public:
    /// The root element with that name; null when the file is missing or damaged.
    const Element* Load(const Name& path, const char* rootName)
    {
        QVLib::cByteArray bytes;
        if (!bytes.LoadFile(engine::files::find(path), QVLib::eByteArrayFileMode::Binary, false))
            return nullptr;
        // The bytes are copied out because parsing writes terminators into the text, and the view
        // is constant and ends with the local array.
        _Text = bytes.GetView();
        // Tested before parsing, since rapidxml descends one call deeper for each nested element
        // and could exhaust the stack.
        if (engine::isNestedTooDeeply(_Text))
            return nullptr;
        try
        {
            _Document.parse<rapidxml::parse_default>(_Text.data());
        }
        catch (const rapidxml::parse_error&)
        {
            return nullptr;
        }
        return _Document.first_node(rootName);
    }

private:
    // Names and values in the parsed tree are pointers into this text, so it must stay unchanged
    // for as long as an element is in use.
    std::string _Text;
    rapidxml::xml_document<> _Document;
};

/// Null when the attribute is absent.
const char* FindText(const Element& element, const char* name)
{
    const auto* attribute = element.first_attribute(name);
    return attribute ? attribute->value() : nullptr;
}

// Gives the fallback for an absent attribute and for NaN, which would slip through the limits that
// callers set. Infinity does pass, so a caller that casts to int must bound the value first.
float ReadDecimal(const Element& element, const char* name, float fallback = 0)
{
    const char* text = FindText(element, name);
    const float value = text ? QVLib::StringToFloat(text) : fallback;
    return std::isnan(value) ? fallback : value;
}

// Turns data units into points: with a resource scale of 2, a length of 8 becomes 8 * 2 * 0.25 =
// 4. An absent attribute gives 0.
float ReadLength(const Element& element, const char* name)
{
    return ReadDecimal(element, name) * engine::Director::instance().resourceScale() * SDPointsPerDataUnit;
}

// The mark may stand anywhere in the name. An absent name is refused as well, so a name that
// passed can be made into a string.
bool IsUsablePartName(const char* name)
{
    return name && std::string_view(name).find(GhostMark) == std::string_view::npos;
}

// Leaves out a texture that lacks a usable name, a path or either registration coordinate, and one
// whose sprite cannot be made. The effect position is passed over too, since ReadPart treats it as
// a bare point.
void ReadTexture(const Element& texture, const Name& folder, Character& character)
{
    const char* name = FindText(texture, "name");
    const char* path = FindText(texture, "path");
    const bool hasRegistrationPoint =
        FindText(texture, "registrationPointX") && FindText(texture, "registrationPointY");
    if (!IsUsablePartName(name) || !path || !hasRegistrationPoint || Name(name) == EffectPositionPart)
        return;

    // Image paths start from the folder above the character's own: for the folder data/hero, the
    // path hero/head.png becomes data/hero/head.png.
    const Name parentFolder = folder.substr(0, folder.find_last_of(Slashes));
    const auto sprite = Sprite::createWithFile(QVLib::MakeFormatString("%s/%s", parentFolder, path));
    if (!sprite)
        return;

    const engine::Size size = sprite->contentSize();
    // The registration point is measured from the top left corner with y downwards, the anchor as
    // a fraction from the bottom left. In an image of 40 by 20, a point at 10, 5 gives 10 / 40 =
    // 0.25 and (20 - 5) / 20 = 0.75.
    sprite->setAnchor({ReadLength(texture, "registrationPointX") / size.width,
                       (size.height - ReadLength(texture, "registrationPointY")) / size.height});
    // Bounded before the cast, because casting a float that does not fit an int is undefined.
    const float zIndex = std::clamp(ReadDecimal(texture, "zIndex"), -MaxZIndex, MaxZIndex);
    character.AddElement(sprite, name, static_cast<int>(zIndex));
}

// Absent scales and colour ratios become 1, absent offsets and rotation 0, so a frame needs to
// state just what differs from a neutral pose. The y coordinate changes sign because the file
// counts downwards.
std::shared_ptr<const FrameInfo> ReadFrame(const Element& element)
{
    const auto frame = std::make_shared<FrameInfo>();
    frame->index = QVLib::StringToInt(FindText(element, "index"));
    frame->position = {ReadLength(element, "x"), -ReadLength(element, "y")};
    frame->scaleX = ReadDecimal(element, "scaleX", 1);
    frame->scaleY = ReadDecimal(element, "scaleY", 1);
    frame->rotation = ReadDecimal(element, "rotation");
    frame->colorRatio = {ReadDecimal(element, "ratioR", 1), ReadDecimal(element, "ratioG", 1),
                         ReadDecimal(element, "ratioB", 1), ReadDecimal(element, "ratioA", 1)};
    frame->colorOffset = {ReadDecimal(element, "offsetR"), ReadDecimal(element, "offsetG"),
                          ReadDecimal(element, "offsetB"), ReadDecimal(element, "offsetA")};
    if (const char* blend = FindText(element, "blend"))
        frame->SetBlendMode(blend);
    return frame;
}

void ReadPart(const Element& part, const Name& folder, const Name& animation, AnimationCache& cache)
{
    if (!IsUsablePartName(FindText(part, "name")))
        return;

    const Name name = FindText(part, "name");
    for (const Element* element = part.first_node("Frame"); element; element = element->next_sibling("Frame"))
    {
        const auto frame = ReadFrame(*element);
        if (name == EffectPositionPart)
        {
            // An effect position has no picture, so the index and the point are all that is kept
            // of its frame.
            const EffectPositionInfo position{frame->index, frame->position};
            cache.AddEffectPosition(folder, animation, std::make_shared<EffectPositionInfo>(position));
        }
        else
        {
            cache.AddFrameInfo(folder, name, animation, frame);
        }
    }
}

// Gives one list of markers per frame, to be looked up by frame index. With a count of 10, frames
// 0 to 9 are kept and a marker on 10 is dropped, for it has no list to go to.
std::shared_ptr<const AnimEvent> ReadMarkers(const Element& animation, int frameCount)
{
    const auto event = std::make_shared<AnimEvent>();
    event->frameCount = frameCount;
    event->markers.resize(frameCount);
    for (const Element* marker = animation.first_node("Marker"); marker; marker = marker->next_sibling("Marker"))
    {
        const char* name = FindText(*marker, "name");
        const char* frameText = FindText(*marker, "frame");
        const int frame = QVLib::StringToInt(frameText);
        if (name && frameText && frame >= 0 && frame < frameCount)
            event->markers[frame]->push_back({frame, name});
    }
    return event;
}

/// The frame count of an animation; none when it has none that can be read, which ends the whole read.
std::optional<int> ReadFrameCount(const Element& animation)
{
    // A negative count becomes 0 and 12.7 becomes 12. An absent attribute needs its own test,
    // since ReadDecimal turns it into an acceptable 0.
    const float frameCount = std::max(ReadDecimal(animation, "frameCount"), 0.0f);
    if (!FindText(animation, "frameCount") || frameCount > MaxFrameCount)
        return std::nullopt;
    return static_cast<int>(frameCount);
}

/// False when the rest of the file must not be read.
bool ReadAnimation(const Element& animation, const Name& folder, const Name& filter)
{
    // An animation without a name attribute is passed over, but an empty name stands for _init.
    // The filter is compared after that change, so a filter of _init finds it.
    const char* nameText = FindText(animation, "name");
    if (!nameText)
        return true;
    const Name name = *nameText ? nameText : UnnamedAnimation;
    if (!filter.empty() && name != filter)
        return true;

    // Read before the parts, so that an animation whose count is refused leaves nothing of its own
    // in the cache.
    const std::optional<int> frameCount = ReadFrameCount(animation);
    if (!frameCount)
        return false;

    AnimationCache& cache = *QVLib::cSingleton<AnimationCache>::Instance();
    for (const Element* part = animation.first_node("Part"); part; part = part->next_sibling("Part"))
        ReadPart(*part, folder, name, cache);
    cache.AddAnimationEvent(folder, name, ReadMarkers(animation, *frameCount));
    return true;
}

/// The first texture of the folder's sheet file; null when the file is missing or damaged.
const Element* FindFirstTexture(DataFile& file, const Name& folder)
{
    const Element* root = file.Load(QVLib::MakeFormatString(SheetFile, folder), "Textures");
    const Element* sheet = root ? root->first_node("TextureSheet") : nullptr;
    return sheet && FindText(*sheet, "name") ? sheet->first_node("Texture") : nullptr;
}

/// The first animation of the folder's animation file; null when the file is missing or damaged.
const Element* FindFirstAnimation(DataFile& file, const Name& folder)
{
    const Element* root = file.Load(QVLib::MakeFormatString(AnimationFile, folder), "Animations");
    return root ? root->first_node("Animation") : nullptr;
}

/// The path up to its last slash.
Name FolderOf(const Name& path)
{
    const std::size_t lastSlash = path.find_last_of(Slashes);
    return lastSlash == Name::npos ? Name() : path.substr(0, lastSlash);
}

}

// Tries both files even if the first fails, so that the log names each damaged one. The character
// is still given its pose and folder after a failure, so the caller must go by the result.
bool Parser::ParseXML2Character(const Name& path, const std::shared_ptr<Character>& character, const Name& filter)
{
    if (!character)
        return false;

    _Folder = FolderOf(path);
    const bool hasParts = ParseSheetXML2Character(_Folder, character);
    if (!hasParts)
        engine::logError(QVLib::MakeFormatString(SheetFile, _Folder) + " is missing or damaged: a figure is left out.");

    AnimationCache& cache = *QVLib::cSingleton<AnimationCache>::Instance();
    // The folder is marked only after a successful read, so a damaged file is tried again for the
    // next character instead of being taken as cached.
    if (!cache.IsAnimationCached(_Folder) && ParseAnimationXML2Character(_Folder, filter))
        cache.MarkAnimationCached(_Folder);
    const bool hasAnimations = cache.IsAnimationCached(_Folder);
    if (!hasAnimations)
        engine::logError(QVLib::MakeFormatString(AnimationFile, _Folder) +
                         " is missing or damaged: a figure is left out.");

    character->SetFirstPose();
    character->SetAnimationData(_Folder);
    return hasParts && hasAnimations;
}

// One texture found is enough for success: those that ReadTexture leaves out do not make the read
// fail.
bool Parser::ParseSheetXML2Character(const Name& folder, const std::shared_ptr<Character>& character)
{
    DataFile file;
    const Element* texture = FindFirstTexture(file, folder);
    if (!texture)
        return false;

    for (; texture; texture = texture->next_sibling("Texture"))
        ReadTexture(*texture, folder, *character);
    return true;
}

// Stops at the first animation whose frame count is refused. Those before it are in the cache by
// then, but the callers leave the folder unmarked.
bool Parser::ParseAnimationXML2Character(const Name& folder, const Name& filter)
{
    DataFile file;
    const Element* animation = FindFirstAnimation(file, folder);
    if (!animation)
        return false;

    for (; animation; animation = animation->next_sibling("Animation"))
    {
        if (!ReadAnimation(*animation, folder, filter))
            return false;
    }
    return true;
}

// Looks at the sheet without loading its images, so an image that is missing goes unreported.
Name Parser::FindUnreadableFile(const Name& path)
{
    const Name folder = FolderOf(path);
    DataFile sheet;
    if (!FindFirstTexture(sheet, folder))
        return QVLib::MakeFormatString(SheetFile, folder);

    // The animations are read into the cache as a figure's first read would, so that they are read once.
    AnimationCache& cache = *QVLib::cSingleton<AnimationCache>::Instance();
    if (!cache.IsAnimationCached(folder) && ParseAnimationXML2Character(folder, ""))
        cache.MarkAnimationCached(folder);
    return cache.IsAnimationCached(folder) ? Name() : QVLib::MakeFormatString(AnimationFile, folder);
}

}
