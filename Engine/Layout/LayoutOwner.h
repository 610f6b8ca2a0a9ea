#pragma once

#include "Engine/Widget/ControlButton.h"

namespace engine
{

/// What a node class implements to take part in the reading of a layout. Members and handlers go to a file's root.
class LayoutOwner
{
public:
    virtual ~LayoutOwner() = default;

    /// Called in file order, once the whole file is built and placed. False for a name that the owner does not know.
    virtual bool assignMember(const std::string& name, Node& node) = 0;
    /// Empty for a name that the owner does not know.
    virtual ControlHandler resolveHandler(const std::string& name) = 0;
    /// Called last, on any node of the file, when its subtree and its members are ready.
    virtual void onLayoutLoaded() = 0;
};

}
