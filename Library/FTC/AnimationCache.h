#pragma once

#include "Library/FTC/AnimationData.h"
#include "Library/QVLib/Singleton.h"

namespace FTC
{

/// Keeps the animation data of each folder that was read, to be shared by all of its characters.
class AnimationCache
{
public:
    using Name = QVLib::cBasicString;

    static Name GenerateAnimationKey(const Name& folder, const Name& part);

    /// In all three, the first record under a key wins.
    void AddFrameInfo(const Name& folder, const Name& part, const Name& animation,
                      std::shared_ptr<const FrameInfo> frame);
    void AddEffectPosition(const Name& folder, const Name& animation,
                           std::shared_ptr<const EffectPositionInfo> position);
    void AddAnimationEvent(const Name& folder, const Name& animation, std::shared_ptr<const AnimEvent> markers);

    std::shared_ptr<const PartTable> GetAnimationCache(const Name& folder, const Name& part) const;
    std::shared_ptr<const EffectPositionTable> GetEffectPositionCache(const Name& folder) const;
    std::shared_ptr<const MarkerTable> GetEventCache(const Name& folder) const;

    bool IsAnimationCached(const Name& folder) const;
    void MarkAnimationCached(const Name& folder);
    /// Tables that were handed out live on with their holders.
    void Clear();

private:
    QVLib::cHashMap<Name, std::shared_ptr<PartTable>> _Parts;
    QVLib::cHashMap<Name, std::shared_ptr<EffectPositionTable>> _EffectPositions;
    QVLib::cHashMap<Name, std::shared_ptr<MarkerTable>> _Markers;
    QVLib::cVector<Name> _CachedFolders;
};

}
