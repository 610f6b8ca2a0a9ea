#pragma once

#include "Engine/Scene/Node.h"

#include <memory>

/// Adds a picture at the centre of a slot, scaled evenly to fit it. Nothing happens when either is missing.
void AddIntoSlot(const std::shared_ptr<engine::Node>& slot, const std::shared_ptr<engine::Node>& picture);

/// Empties the slot first, so that a missing picture leaves it empty.
void FitIntoSlot(const std::shared_ptr<engine::Node>& slot, const std::shared_ptr<engine::Node>& picture);
/// The same for an image file; an empty path only empties the slot. Returns the picture, if there is one.
std::shared_ptr<engine::Node> FitImageIntoSlot(const std::shared_ptr<engine::Node>& slot, const std::string& path);
