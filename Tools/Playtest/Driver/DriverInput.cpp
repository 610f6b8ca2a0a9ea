// The driver's hands: everything enters through the Java renderer, as a player's input does.

#include "Tools/Playtest/Driver/Driver.h"

#include "Engine/Input/Keyboard.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Engine/TileMap/TileMap.h"
#include "Engine/Widget/ControlButton.h"
#include "Engine/Widget/TextField.h"
#include "Shell/Host/Host.h"

#include <utility>

namespace playtest
{

namespace
{

using engine::Point;

// Most answers to a tap go through a timer and then the command queue.
constexpr int framesAfterTouch = 3;
// Frames that a drag holds still at its end point, a sixth of a second at 60 frames per second.
constexpr int restingFrames = 10;
// Two seconds of game time, 120 frames. tryTap may spend it twice: once until the target is in
// view, and once more until it rests.
constexpr int longestSettlingFrames = 2 * framesPerSecond;
constexpr int mostDragsToACell = 12;

const engine::View& view()
{
    return engine::director().view();
}

bool isInView(Point point)
{
    return view().visibleRect().contains(point);
}

/// Leaves out the edges, where the controls over a map lie.
bool isWellInView(Point point)
{
    // The middle three fifths each way: in a view 1000 wide that starts at 0, x from 200 to 800.
    constexpr float share = 0.6f;
    const engine::Rect visible = view().visibleRect();
    const engine::Size size = visible.size * share;
    return engine::Rect{visible.centre() - size.centre(), size}.contains(point);
}

// Begins with the node itself, so a button finds itself and a picture inside a button finds the
// button around it. Null when no ancestor is one.
engine::ControlButton* buttonAround(engine::Node* node)
{
    for (; node; node = node->parent())
    {
        if (auto* button = dynamic_cast<engine::ControlButton*>(node))
            return button;
    }
    return nullptr;
}

// Finds the map afresh on each call, so the answer follows a map that scrolls. Rows count from the
// top but the map's own points from the bottom: in a map of 10 rows, row 0 lies 9 tile heights up.
Point centreOfCell(int column, int row)
{
    const auto* map = screen::find<engine::TileMap>();
    if (!map || column < 0 || column >= map->columns() || row < 0 || row >= map->rows())
        throw Failure("no map on screen has the cell " + std::to_string(column) + ", " + std::to_string(row));
    const engine::Size tile = map->tileSize();
    return map->toWorld(Point{column * tile.width, (map->rows() - 1 - row) * tile.height} + tile.centre());
}

/// As much of the way from the point to the middle of the screen as one drag can go.
Point dragTowardsCentre(Point point)
{
    const engine::Rect visible = view().visibleRect();
    const engine::Size reach = visible.size * 0.4f;
    const Point way = visible.centre() - point;
    // Each axis is clamped by itself. In a view 1000 wide, a point at x 1300 is 800 from the
    // middle, and one drag covers 400 of that.
    return {std::clamp(way.x, -reach.width, reach.width), std::clamp(way.y, -reach.height, reach.height)};
}

}

void Driver::tap(std::string_view target)
{
    if (!tryTap(target))
        throw Failure("a tap did not reach " + std::string(target) + ": it is covered, disabled or out of view");
}

// Looks the target up again on each frame rather than holding on to a node, as the game may
// replace it while it slides in. Neither wait fails when its frames run out; touchNode then
// decides whether the place can be touched.
bool Driver::tryTap(std::string_view target)
{
    const auto locate = [&] { return screen::centreOf(waitFor(target)); };
    // What slides in may first rest outside the view.
    for (int frame = 0; frame < longestSettlingFrames && !isInView(locate()); ++frame)
        step();
    waitUntilAtRest(locate);
    return touchNode(waitFor(target));
}

Point Driver::waitUntilAtRest(const std::function<Point()>& locate)
{
    // Something that bobs for ever is tapped on the move.
    Point place = locate();
    // Steps at least once, since rest means the same place on two frames in a row. When the frames
    // run out, the latest place is returned.
    for (int frame = 0; frame < longestSettlingFrames; ++frame)
    {
        step();
        const Point before = std::exchange(place, locate());
        if (place == before)
            break;
    }
    return place;
}

// Sends no touch at all to a node that is hidden or whose centre is out of view.
bool Driver::touchNode(engine::Node& node)
{
    const Point centre = screen::centreOf(node);
    if (!node.isShown() || !isInView(centre))
        return false;
    // The reference keeps the button alive through the press, which may take it out of the scene
    // before its state is read.
    const engine::Ref<engine::ControlButton> button = buttonAround(&node);
    const Point pixel = view().toFrame(centre);
    _host->pointerDown(pixel);
    // Must be read before the finger lifts, while a pressed button is still highlighted. A button
    // that the press itself removed counts as reached, and so does a target with no button around
    // it.
    const bool reached = !button || button->state() == engine::ControlState::Highlighted || !button->isInScene();
    step();
    release(centre);
    return reached;
}

void Driver::tapAt(Point point)
{
    press(point);
    release(point);
}

void Driver::tapCell(int column, int row)
{
    const auto locate = [=] { return centreOfCell(column, row); };
    Point cell = waitUntilAtRest(locate);
    for (int drags = 0; drags < mostDragsToACell && !isWellInView(cell); ++drags)
    {
        const Point middle = view().visibleRect().centre();
        const Point way = dragTowardsCentre(cell);
        // The drag is centred on the middle of the view, so both ends stay inside: a way of -400
        // runs from 200 right of the middle to 200 left of it.
        drag(middle - way / 2, middle + way / 2);
        const Point before = std::exchange(cell, waitUntilAtRest(locate));
        // A map that moved by less than a point has no further to go, so more drags would change
        // nothing.
        const bool isAtTheMapsEdge = (cell - before).length() < 1;
        if (isAtTheMapsEdge)
            break;
    }
    // Laxer than the loop's test: a cell in a corner of the map can never reach the middle of the
    // view, and is tapped near the edge.
    if (!isInView(cell))
        throw Failure("the cell cannot be dragged into view");
    tapAt(cell);
}

// Takes a frame for the press, one for each move, then the rest and the release: 1 + 12 + 10 + 3 =
// 26 frames by default. The last move lands on the end point itself.
void Driver::drag(Point from, Point to, int frames)
{
    press(from);
    for (int frame = 1; frame <= frames; ++frame)
        moveTo(from + (to - from) * (static_cast<float>(frame) / frames));
    step(restingFrames);
    release(to);
}

void Driver::press(Point point)
{
    _host->pointerDown(view().toFrame(point));
    step();
}

void Driver::moveTo(Point point)
{
    _host->pointerMove(view().toFrame(point));
    step();
}

void Driver::release(Point point)
{
    _host->pointerUp(view().toFrame(point));
    step(framesAfterTouch);
    noteFaultyTexts();
}

void Driver::type(std::string_view text)
{
    constexpr unsigned char continuationMask = 0xc0;
    constexpr unsigned char continuationByte = 0x80;
    while (!text.empty())
    {
        // Takes one whole UTF-8 character at a time: "é" is the bytes c3 a9, and a9 masked with c0
        // gives 80, so both go in together.
        std::size_t length = 1;
        while (length < text.size() && (text[length] & continuationMask) == continuationByte)
            ++length;
        if (text.front() == '\b')
            _host->deleteBackward();
        else
            _host->insertText(std::string(text.substr(0, length)));
        text.remove_prefix(length);
        step();
        // Noted after each character, not just at the end, since the game may show or quote a
        // half-typed text.
        noteTypedInput();
    }
}

void Driver::noteTypedInput()
{
    const auto* field = dynamic_cast<const engine::TextField*>(engine::keyboard::receiver());
    if (field && screen::hasUnfilledMarker(field->input()))
        _typedInputs.insert(field->input());
}

}
