/*
 * Draws one part of a character from shared, constant frame records. SetAnimationData supplies the
 * tables, SetCurrentAnimation picks one by name, and PlayFrame copies a record into the position,
 * scale and blend of the sprite and into the colours that willDraw hands to the shader.
 */
#include "Library/FTC/Sprite.h"

#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Library/Extension/EngineObject.h"

namespace FTC
{
namespace
{

constexpr char VertexShaderPath[] = "Shader/Character.vsh";
constexpr char FragmentShaderPath[] = "Shader/Character.fsh";
constexpr char AdditiveBlendMode[] = "screen";
const std::array<std::string, 2> ColorUniforms{"u_colorRatio", "u_colorOffset"};

}

engine::Shader* Sprite::_Shader = nullptr;

std::shared_ptr<Sprite> Sprite::createWithFile(const QVLib::cBasicString& path)
{
    const auto sprite = MakeEngineObject<Sprite>();
    return sprite->initWithFile(path) ? sprite : nullptr;
}

bool Sprite::initWithFile(const QVLib::cBasicString& path)
{
    engine::Texture* image = engine::Texture::load(path);
    if (!image)
        return false;
    setTexture(image);

    if (!_Shader)
        _Shader = engine::Shader::load(VertexShaderPath, FragmentShaderPath, ColorUniforms);
    setShader(_Shader);
    return _Shader != nullptr;
}

std::pair<QVLib::cBasicString, QVLib::cBasicString> Sprite::ShaderFiles()
{
    return {VertexShaderPath, FragmentShaderPath};
}

void Sprite::SetAnimationData(std::shared_ptr<const PartTable> animations)
{
    _Animations = std::move(animations);
}

void Sprite::SetCurrentAnimation(const QVLib::cBasicString& name)
{
    // Held weakly: if the table goes away, PlayFrame leaves the part as it is.
    _CurrentFrames = FindRecord(_Animations.get(), name);
    if (_CurrentFrames.expired())
        setVisible(false);
}

void Sprite::PlayFrame(int index)
{
    if (const auto frames = _CurrentFrames.lock())
    {
        const auto* frame = frames->find(index);
        ApplyFrameInfo(frame ? frame->get() : nullptr);
    }
}

void Sprite::ApplyFrameInfo(const FrameInfo* frame)
{
    setVisible(frame != nullptr);
    if (!frame)
        return;

    setPosition(frame->position);
    setRotation(frame->rotation);
    // A scale of 0 keeps the previous one; hiding a part is done by giving it no record.
    if (frame->scaleX != 0)
        setScaleX(frame->scaleX);
    if (frame->scaleY != 0)
        setScaleY(frame->scaleY);
    // Without a blend mode, or with one other than screen, the part is drawn normally.
    const auto& blendMode = frame->GetBlendMode();
    setBlend(blendMode && *blendMode == AdditiveBlendMode ? engine::Blend::Additive : engine::Blend::Normal);
    _ColorRatio = frame->colorRatio;
    _ColorOffset = frame->colorOffset;
}

void Sprite::willDraw(engine::Paint& paint)
{
    // Set for each draw because the parts share one shader but differ in colour.
    paint.uniforms[_ColorRatioLocation] = _ColorRatio;
    paint.uniforms[_ColorOffsetLocation] = _ColorOffset;
}

}
