/*
 * Gives a button the size of its one child node, and spaces a menu's children in a column or row
 * centred on the menu's own position.
 */
#include "Engine/Widget/Menu.h"

#include "Engine/Scene/Director.h"

#include <cmath>

namespace engine
{

MenuItem::MenuItem(Node* face, Handler handler) : _face(face)
{
    setContentSize(face->boundingBox().size);
    // Brings the lower corner of the face's bounding box to the item's origin, whatever its
    // anchor.
    face->setPosition(face->position() - face->boundingBox().origin);
    addChild(face);
    if (handler)
        addHandler(ControlEvent::TouchUpInside, [this, handler](ControlButton&, ControlEvent) { handler(*this); });
}

Menu::Menu()
{
    setPosition(director().windowSize().centre());
}

void Menu::alignVertically(float gap)
{
    alignAlong({0, -1}, gap);
}

void Menu::alignHorizontally(float gap)
{
    alignAlong({1, 0}, gap);
}

void Menu::alignAlong(Point axis, float gap)
{
    const auto extentOf = [axis](const Node& item) {
        const Size size = item.boundingBox().size;
        return axis.x != 0 ? size.width : size.height;
    };

    // Starts one gap short, since the loop adds one per item: widths 20 and 30 with gap 5 total
    // 55, with centres at -17.5 and 12.5.
    float total = -gap;
    for (const auto& item : children())
        total += extentOf(*item) + gap;

    float start = -total / 2;
    for (const auto& item : children())
    {
        item->setPosition(axis * (start + extentOf(*item) / 2));
        start += extentOf(*item) + gap;
    }
}

}
