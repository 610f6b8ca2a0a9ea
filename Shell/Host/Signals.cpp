/*
 * Draws two signs in the director's overlay: a short-lived ring and a turning circle. Both are
 * sprites that schedule their own update and derive their look from the seconds summed so far, not
 * from the number of frames. The ring takes itself away when its time is up; the circle stays
 * until showActivityCircle(false) removes it.
 */
#include "Shell/Host/Signals.h"

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/View.h"

namespace shell
{

namespace
{

constexpr float opaque = 255;

/// The ring under a lifted finger, which removes itself when it has faded.
class Ripple : public engine::Sprite
{
public:
    explicit Ripple(float fullScale) : Sprite(engine::Texture::load("Shell/ripple.png")), _fullScale(fullScale)
    {
        setScale(_fullScale * firstScale);
        scheduleUpdate();
    }

    void update(float seconds) override
    {
        _age += seconds;
        const float remaining = 1 - _age / lifetime;
        if (remaining <= 0)
        {
            removeFromParent();
            return;
        }
        // At 0.175 s the remainder is 0.5, so the scale is 1 - 0.7 * 0.25 = 0.825 of the full one
        // and the opacity 127. The square makes the ring spread fast at first and slow down
        // towards the end.
        setScale(_fullScale * std::lerp(1.0f, firstScale, remaining * remaining));
        setOpacity(static_cast<std::uint8_t>(opaque * remaining));
    }

private:
    static constexpr float lifetime = 0.35f;
    static constexpr float firstScale = 0.3f;

    float _fullScale;
    float _age = 0;
};

/// The sign of waiting; it fades in, so that a wait of a few frames does not flash.
class ActivityCircle : public engine::Sprite
{
public:
    ActivityCircle() : Sprite(engine::Texture::load("Shell/activity_circle.png"))
    {
        setOpacity(0);
        scheduleUpdate();
    }

    void update(float seconds) override
    {
        _age += seconds;
        setRotation(_age * degreesPerSecond);
        // Without the cap the product would pass 255 after 0.3 s and no longer fit the byte.
        setOpacity(static_cast<std::uint8_t>(opaque * std::min(_age / fadeInTime, 1.0f)));
    }

private:
    static constexpr float degreesPerSecond = 360;
    static constexpr float fadeInTime = 0.3f;

    float _age = 0;
};

}

void showRipple(engine::Point framePosition, float scale)
{
    const engine::Director& director = engine::director();
    auto* ripple = engine::make<Ripple>(scale / (director.view().scale() * director.resourceScale()));
    ripple->setPosition(director.view().toDesign(framePosition));
    director.overlay().addChild(ripple);
}

void showActivityCircle(bool shown)
{
    // The tag is the only record of the circle, so a second showing finds the first and adds
    // nothing.
    constexpr int circleTag = 1;
    engine::Node& overlay = engine::director().overlay();
    engine::Node* circle = overlay.childByTag(circleTag);
    if (shown && !circle)
    {
        circle = engine::make<ActivityCircle>();
        circle->setPosition(engine::director().windowSize().centre());
        overlay.addChild(circle, 0, circleTag);
    }
    else if (!shown && circle)
        circle->removeFromParent();
}

}
