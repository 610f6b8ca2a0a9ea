#pragma once

#include "Engine/Scene/Node.h"

#include <functional>
#include <memory>

namespace engine
{

struct LayoutDocument;
struct LayoutTimeline;
struct LayoutTrack;

/// Plays the animations of one layout file, one named timeline at a time.
/// It is the user object of the file's root, and a hidden child of it, so that time passes only in the running scene.
class Timelines : public Node
{
public:
    using EndHandler = std::function<void(const std::string& name)>;

    /// Null when the node is not the root of a file that animates something.
    static Timelines* of(const Node& root);

    explicit Timelines(std::shared_ptr<const LayoutDocument> document);
    ~Timelines() override;

    /// Shows the timeline's first moment at once and plays it from there. An unknown name is logged as an error.
    void play(const std::string& name);
    /// Plays the autoplay timeline again from its start.
    void replayAutoplay();
    /// Empty when none is playing; a timeline that does not loop is over by the time its end is reported.
    std::string playingName() const;
    /// Told of the end of each timeline that does not loop. It may replace itself and remove the root.
    void setEndHandler(EndHandler handler) { _endHandler = std::move(handler); }

    /// For the reader: the track's keys are relative to the node as it is now. A null node is the root.
    void addTrack(const LayoutTrack& track, Node* node, const Node& pose);

    void onEnter() override;
    void cleanUp() override;
    void update(float seconds) override;

private:
    struct BoundTrack;

    void start(const LayoutTimeline& timeline);
    void show(const std::string& timeline, float shownBefore, float seconds);
    void advanceTimeline(float seconds);

    std::shared_ptr<const LayoutDocument> _document;
    std::vector<BoundTrack> _tracks;
    const LayoutTimeline* _playing = nullptr;
    bool _hasStarted = false;
    float _elapsed = 0;
    float _secondsOnStage = 0;
    EndHandler _endHandler;
};

}
