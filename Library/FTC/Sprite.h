#pragma once

#include "Engine/Scene/Sprite.h"
#include "Library/FTC/AnimationData.h"

namespace FTC
{

/// One part of an animated character, such as a head or a weapon, posed from its own frame records.
class Sprite : public engine::Sprite
{
public:
    /// Empty when the image or the character shader is missing.
    static std::shared_ptr<Sprite> createWithFile(const QVLib::cBasicString& path);

    void SetAnimationData(std::shared_ptr<const PartTable> animations);
    void SetCurrentAnimation(const QVLib::cBasicString& name);
    void PlayFrame(int index);
    /// No record hides the part.
    void ApplyFrameInfo(const FrameInfo* frame);

protected:
    void willDraw(engine::Paint& paint) override;

private:
    bool initWithFile(const QVLib::cBasicString& path);

    std::shared_ptr<const PartTable> _Animations;
    std::weak_ptr<const FrameTable> _CurrentFrames;
    ColorVector _ColorRatio = NeutralColorRatio;
    ColorVector _ColorOffset{};
};

}
