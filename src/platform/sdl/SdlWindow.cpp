// The desktop window: a resizable portrait window with a renderer on it, and its events turned
// into the game's input (mouse and touches in reference pixels, back key, typed text).
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/sdl/DisplayGl.h"

namespace qb {

namespace {

// Opens the window and feeds its events to the game's input. Open builds in order: video
// subsystem, SDL window, SDL renderer, then the SdlRenderer that draws through them; the
// destructor undoes this in reverse. Once open, PollEvents drains SDL's queue through Handle,
// which turns mouse and touch positions into reference pixels over the letterboxed game area and
// hands them to Input under small finger numbers. Closing only raises a flag. The mouse poses as
// finger 0 while its left button is held.
constexpr int kMouseFinger = 0;

// Where the GPU would only be stood in for by a software rasterizer, SDL's own software renderer
// draws instead. Whoever names a render driver gets it; an empty name names none.
bool DrawsInSoftware(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The comparison ignores case, so "Software" counts too; another named driver skips the
    // display check.
    if (driver && *driver) return SDL_strcasecmp(driver, "software") == 0;
    return !DisplayHasHardwareGl(window);
}

}  // namespace

bool SdlWindow::StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No window: SDL could not start its video subsystem (", SDL_GetError(), ").");
        return false;
    }
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const SpriteLibrary& sprites, const SdlWindowDef& def) {
    // Made before anything can fail, so that each early return runs the destructor, which frees
    // just the parts that exist by then.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!StartVideo()) return nullptr;
    // Set only after the start succeeded, so the destructor's SDL_QuitSubSystem pairs with a
    // successful init.
    window->videoStarted_ = true;
    // The game paces itself; waiting for the display would only add to its frame time.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    window->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                       def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        Log::Error("No window: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, kMinWidth, kMinHeight);
    // Textures asks for the accelerated renderer without checking the display. In the other cases
    // a software verdict leaves sdlRenderer_ null, which leads to the software branch below.
    if (def.drawing == WindowDrawing::Textures || !DrawsInSoftware(window->window_)) {
        window->sdlRenderer_ =
            SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!window->sdlRenderer_) Log::Warning("No accelerated renderer (", SDL_GetError(), "); drawing in software.");
    }
    // Reached both when acceleration was skipped and when creating it failed.
    if (!window->sdlRenderer_) {
        // The window's pixels go to the display as they are, not through a renderer SDL would make.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window->sdlRenderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->sdlRenderer_) {
        Log::Error("No renderer for the window: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->sdlRenderer_, &info);
    SdlRendererDef rendererDef = def.renderer;
    // The flags come from the renderer actually made, so a fallback from a failed accelerated one
    // can composite as well. Compositing also needs window pixels that the blitter can draw into.
    if ((info.flags & SDL_RENDERER_SOFTWARE) && def.drawing == WindowDrawing::Chosen) {
        const SDL_Surface* pixels = SDL_GetWindowSurface(window->window_);
        if (pixels && SurfaceSpriteBlitter::CanDrawInto(*pixels)) rendererDef.compositedWindow = window->window_;
    }
    Log::Info("Window ", def.width, "x", def.height, " drawn with the ", info.name, " renderer",
              rendererDef.compositedWindow ? ", sprites composited into its pixels." : ".");
    window->renderer_ = std::make_unique<SdlRenderer>(window->sdlRenderer_, sprites, rendererDef);
    // Desktop SDL starts with text input on; the game turns it on when a text field wants it.
    SDL_StopTextInput();
    return window;
}

SdlWindow::~SdlWindow() {
    // The SdlRenderer draws with sdlRenderer_, and textures must go before the renderer that made
    // them, so this order matters.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in window units, as mouse events are, not in output pixels, which can be more numerous
// on a high-DPI display. Needs renderer_ for the insets.
SDL_Rect SdlWindow::GameArea() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return SdlRenderer::Letterbox(w, h, renderer_->safeInsets());
}

// With an area starting at x = 100 and 400 wide, window x = 300 lands at (300 - 100) / 400, half
// the reference width. Nothing is clamped: a point in the bars comes out negative or beyond the
// reference size.
Vec2 SdlWindow::ToReference(Vec2 windowPoint) const {
    const SDL_Rect area = GameArea();
    return {(windowPoint.x - static_cast<float>(area.x)) * Input::kReferenceSize.x / static_cast<float>(area.w),
            (windowPoint.y - static_cast<float>(area.y)) * Input::kReferenceSize.y / static_cast<float>(area.h)};
}

// Gives a known finger its number again; an unknown one gets the lowest free number if `assign` is
// set, else -1. With the mouse held and one touch on 1, the next touch gets 2; once the first
// lifts, 1 is free again.
int SdlWindow::FingerFor(std::int64_t sdlFinger, bool assign) {
    for (const auto& [sdl, id] : fingers_) {
        if (sdl == sdlFinger) return id;
    }
    if (!assign) return -1;
    const auto taken = [&](int id) {
        if (id == kMouseFinger && mouseHeld_) return true;
        return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; });
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

void SdlWindow::ReleaseFinger(std::int64_t sdlFinger) {
    std::erase_if(fingers_, [&](const auto& f) { return f.first == sdlFinger; });
}

void SdlWindow::PollEvents(Input& input) {
    // SDL is called only when the wish changes, and before the queue is drained.
    if (input.TextInputWanted() != textInputOn_) {
        textInputOn_ = input.TextInputWanted();
        if (textInputOn_) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input);
}

void SdlWindow::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            break;
        // A touch screen also reports its touches as a mouse; the touch events carry them already.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld_ = true;
            input.FingerDown(kMouseFinger, ToReference({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            // Motion without a held button is mere hovering and never reaches the game.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
            input.FingerMove(kMouseFinger, ToReference({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            input.FingerUp(kMouseFinger, ToReference({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case: SDL can report the mouse as a touch, which the mouse cases above
            // already handle.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL gives touches as fractions of the window: 0.5 across an 800-wide window is x =
            // 400.
            const Vec2 point = ToReference({event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h)});
            // Only a touch going down may claim a number; a move or lift of an unknown finger
            // yields -1 and is dropped.
            const int id = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) {
                input.FingerDown(id, point);
            } else if (event.type == SDL_FINGERMOTION) {
                input.FingerMove(id, point);
            } else {
                input.FingerUp(id, point);
                // Without this the number would stay taken and later touches would count ever
                // higher.
                ReleaseFinger(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Repeats are ignored, so holding the key goes back once; a held Backspace below does
            // repeat.
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) input.BackKey();
            if (key == SDLK_BACKSPACE) input.PressEditKey(EditKey::Backspace);
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PressEditKey(EditKey::Enter);
            break;
        }
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        default: break;
    }
}

}  // namespace qb
