// What draws a frame's DrawList to the screen or to an offscreen image.
#pragma once

#include <filesystem>

#include "platform/DrawList.h"
#include "platform/PixelImage.h"
#include "platform/PixelRect.h"
#include "platform/Vec2.h"

namespace qb {

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Clears to the list's clear colour, executes its commands in order and shows the frame.
    virtual void Draw(const DrawList& list) = 0;
    /// The last drawn frame, the game area only (no letterbox bars).
    virtual PixelImage CaptureFrame() = 0;
    /// Writes the last drawn frame as a PNG; false (with a log line) when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    /// Pixels of the game area a frame is drawn into.
    virtual PixelSize OutputSize() const = 0;
    /// How far past the game area, in reference pixels, the world is shown across and up and down.
    virtual Vec2 ShownBeyondGameArea() const { return {}; }
};

}  // namespace qb
