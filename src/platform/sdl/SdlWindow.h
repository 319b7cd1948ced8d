// The desktop window: a resizable portrait window with a renderer on it, and its events turned
// into the game's input (mouse and touches in reference pixels, back key, typed text).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/Vec2.h"
#include "platform/sdl/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace qb {

/// How a window draws its frames.
enum class WindowDrawing : std::uint8_t {
    /// With the GPU through SDL's renderer where the display draws OpenGL in hardware (or where a
    /// render driver is named with SDL_RENDER_DRIVER); otherwise, or when there is no such renderer,
    /// with SDL's software renderer, sprites composited straight into the window's pixels.
    Chosen,
    /// With SDL's renderer and textures always, in software if the GPU's cannot be had.
    Textures,
};

struct SdlWindowDef {
    std::string title = "Quillby 2";
    /// Window size in screen points; the game area is letterboxed into whatever size it gets.
    int width = 540;
    int height = 960;
    SdlRendererDef renderer{.letterboxToWindow = true};
    WindowDrawing drawing = WindowDrawing::Chosen;
};

class SdlWindow {
public:
    /// The smallest the window may be made, in screen points.
    static constexpr int kMinWidth = 270;
    static constexpr int kMinHeight = 480;

    /// Starts SDL's video and keeps it started until the process ends. On X11 starting it may fork a
    /// helper (D-Bus's launcher), and a child forked while other threads hold locks (an allocator's)
    /// can hang before it runs the helper: a game with a window calls this before it starts any
    /// thread. False (logged) when it cannot.
    static bool StartVideo();
    /// Opens the window (with a hold of its own on the video); nothing (with a log line) when there
    /// is no display to open it on.
    static std::unique_ptr<SdlWindow> Open(const SpriteLibrary& sprites, const SdlWindowDef& def = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Draws frames into the window, letterboxed.
    SdlRenderer& renderer() { return *renderer_; }
    /// Hands the events that arrived since the last call to `input`: the mouse as finger 0,
    /// touches with their own finger ids, Escape and the Android back key as the back key,
    /// typed text and editing keys. Starts or stops text input as the input asks.
    void PollEvents(Input& input);
    /// The window was asked to close (its close button, or the system quitting).
    bool closeRequested() const { return closeRequested_; }
    /// A point in window coordinates (screen points) in reference pixels, through the letterbox.
    Vec2 ToReference(Vec2 windowPoint) const;
    /// Where the game area lies in the window, in its points: within the renderer's safe insets.
    SDL_Rect GameArea() const;

private:
    SdlWindow() = default;
    void Handle(const SDL_Event& event, Input& input);
    /// The game's finger id for an SDL finger: the smallest free one, kept until the finger lifts.
    int FingerFor(std::int64_t sdlFinger, bool assign);
    void ReleaseFinger(std::int64_t sdlFinger);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool videoStarted_ = false;
    bool closeRequested_ = false;
    bool textInputOn_ = false;
    bool mouseHeld_ = false;
    std::vector<std::pair<std::int64_t, int>> fingers_;  // SDL finger, game finger id
};

}  // namespace qb
