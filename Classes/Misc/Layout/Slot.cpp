/*
 * Scales a picture by a single factor to fit a slot and centres it there, with the image and
 * emptying variants built on the plain one.
 */
#include "Classes/Misc/Layout/Slot.h"

#include "Engine/Scene/Sprite.h"
#include "Library/Extension/EngineObject.h"

#include <algorithm>

void AddIntoSlot(const std::shared_ptr<engine::Node>& slot, const std::shared_ptr<engine::Node>& picture)
{
    if (!slot || !picture)
        return;
    const engine::Size room = slot->contentSize();
    const engine::Size size = picture->contentSize();
    // A slot of 100 by 50 and a picture of 200 by 200 give min(0.5, 0.25), so 0.25. A picture
    // without an area keeps its scale, which avoids a division by zero.
    if (size.width > 0 && size.height > 0)
        picture->setScale(std::min(room.width / size.width, room.height / size.height));
    picture->removeFromParent(false);
    picture->setPosition({});
    // Measured at position zero and after scaling, the box's centre is exactly the offset to take
    // back, whatever the anchor.
    picture->setPosition(room.centre() - picture->boundingBox().centre());
    slot->addChild(picture.get());
}

void FitIntoSlot(const std::shared_ptr<engine::Node>& slot, const std::shared_ptr<engine::Node>& picture)
{
    if (slot)
        slot->removeAllChildren();
    AddIntoSlot(slot, picture);
}

std::shared_ptr<engine::Node> FitImageIntoSlot(const std::shared_ptr<engine::Node>& slot, const std::string& path)
{
    const auto picture = WrapEngineObject(path.empty() ? nullptr : engine::Sprite::load(path));
    FitIntoSlot(slot, picture);
    return picture;
}
