/*
 * Stores animation records in nested tables that are created on first use, and hands the tables
 * out as shared, read-only pointers. Frames are filed under a joined folder and part key, then by
 * animation and frame number; effect positions and markers are filed by folder, then by animation.
 * A separate list remembers which folders have been marked as read, and adding records does not
 * touch it.
 */
#include "Library/FTC/AnimationCache.h"

namespace FTC
{
namespace
{

template <class Table>
Table& ObtainTable(QVLib::cHashMap<QVLib::cBasicString, std::shared_ptr<Table>>& tables, const QVLib::cBasicString& key)
{
    // A reference to the map's own slot: a new key yields a null pointer here, and the assignment
    // below puts the new table into the map.
    std::shared_ptr<Table>& table = tables[key];
    if (!table)
        table = std::make_shared<Table>();
    return *table;
}

}

AnimationCache::Name AnimationCache::GenerateAnimationKey(const Name& folder, const Name& part)
{
    // Folder "hero/" and part "arm" give "hero/_arm".
    return folder + "_" + part;
}

void AnimationCache::AddFrameInfo(const Name& folder, const Name& part, const Name& animation,
                                  std::shared_ptr<const FrameInfo> frame)
{
    PartTable& animations = ObtainTable(_Parts, GenerateAnimationKey(folder, part));
    // Read before the call, because the move in the argument list could otherwise empty the
    // pointer first.
    const int index = frame->index;
    ObtainTable(animations, animation).insert(index, std::move(frame));
}

void AnimationCache::AddEffectPosition(const Name& folder, const Name& animation,
                                       std::shared_ptr<const EffectPositionInfo> position)
{
    ObtainTable(_EffectPositions, folder).insert(animation, std::move(position));
}

void AnimationCache::AddAnimationEvent(const Name& folder, const Name& animation,
                                       std::shared_ptr<const AnimEvent> markers)
{
    ObtainTable(_Markers, folder).insert(animation, std::move(markers));
}

std::shared_ptr<const PartTable> AnimationCache::GetAnimationCache(const Name& folder, const Name& part) const
{
    return FindRecord(&_Parts, GenerateAnimationKey(folder, part));
}

std::shared_ptr<const EffectPositionTable> AnimationCache::GetEffectPositionCache(const Name& folder) const
{
    return FindRecord(&_EffectPositions, folder);
}

std::shared_ptr<const MarkerTable> AnimationCache::GetEventCache(const Name& folder) const
{
    return FindRecord(&_Markers, folder);
}

bool AnimationCache::IsAnimationCached(const Name& folder) const
{
    return std::ranges::find(_CachedFolders, folder) != _CachedFolders.end();
}

void AnimationCache::MarkAnimationCached(const Name& folder)
{
    _CachedFolders.push_back(folder);
}

void AnimationCache::Clear()
{
    // The folder list has to go along with the tables, or IsAnimationCached() would still report
    // folders whose data is gone.
    _Parts.clear();
    _EffectPositions.clear();
    _Markers.clear();
    _CachedFolders.clear();
}

}
