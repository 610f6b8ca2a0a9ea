#pragma once

#include "Engine/Core/Geometry.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <array>
#include <memory>
#include <optional>

namespace FTC
{

/// Red, green, blue and alpha, where 1 is full strength.
using ColorVector = std::array<float, 4>;

inline constexpr ColorVector NeutralColorRatio{1, 1, 1, 1};

/// How one part stands on one frame.
class FrameInfo
{
public:
    const std::optional<QVLib::cBasicString>& GetBlendMode() const { return _BlendMode; }
    void SetBlendMode(std::optional<QVLib::cBasicString> mode) { _BlendMode = std::move(mode); }

    int index = 0;
    engine::Point position;
    float rotation = 0;
    float scaleX = 0;
    float scaleY = 0;
    ColorVector colorRatio = NeutralColorRatio;
    ColorVector colorOffset{};

private:
    std::optional<QVLib::cBasicString> _BlendMode;
};

/// The frame on which an animation starts its effect.
struct EffectPositionInfo
{
    int frameIndex = 0;
    engine::Point position;
};

/// One marker of an animation.
struct EventInfo
{
    int frameIndex = 0;
    QVLib::cBasicString name;
};

/// The length of an animation and the markers of each of its frames.
struct AnimEvent
{
    int frameCount = 0;
    QVLib::cVector<QVLib::cVector<EventInfo>> markers;
};

template <class Record>
using ByAnimation = QVLib::cHashMap<QVLib::cBasicString, std::shared_ptr<Record>>;

using FrameTable = QVLib::cHashMap<int, std::shared_ptr<const FrameInfo>>;
using PartTable = ByAnimation<FrameTable>;
using EffectPositionTable = ByAnimation<const EffectPositionInfo>;
using MarkerTable = ByAnimation<const AnimEvent>;

/// The record under a name; empty when there is none, or no table.
template <class Record>
std::shared_ptr<Record> FindRecord(const ByAnimation<Record>* table, const QVLib::cBasicString& name)
{
    const auto* record = table ? table->find(name) : nullptr;
    return record ? *record : nullptr;
}

}
