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
    /// The vertex and the fragment file of the parts' shader.
    static std::pair<QVLib::cBasicString, QVLib::cBasicString> ShaderFiles();

    void SetAnimationData(std::shared_ptr<const PartTable> animations);
    void SetCurrentAnimation(const QVLib::cBasicString& name);
    void PlayFrame(int index);
    /// No record hides the part.
    void ApplyFrameInfo(const FrameInfo* frame);

protected:
    void willDraw(engine::Paint& paint) override;

private:
    bool initWithFile(const QVLib::cBasicString& path);

    /// The one program of all parts, made for the first part that finds its files.
    static engine::Shader* _Shader;
    /// The places of the two colour uniforms in a paint, in the order in which the program is given their names.
    static constexpr std::size_t _ColorRatioLocation = 0;
    static constexpr std::size_t _ColorOffsetLocation = 1;

    std::shared_ptr<const PartTable> _Animations;
    std::weak_ptr<const FrameTable> _CurrentFrames;
    ColorVector _ColorRatio = NeutralColorRatio;
    ColorVector _ColorOffset{};
};

}
