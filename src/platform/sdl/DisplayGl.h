// Whether a window's display draws OpenGL in hardware. Where it cannot, Mesa's software rasterizer
// stands in: tens of milliseconds and of megabytes to load, and more work for a 2D frame than
// compositing it on the CPU directly.
#pragma once

struct SDL_Window;

namespace qb {

/// False where OpenGL on the window's display could only be drawn by the CPU: when asked for
/// (LIBGL_ALWAYS_SOFTWARE), or on an X server that offers no direct rendering (neither DRI3 nor DRI2
/// nor NVIDIA's own GLX), as a virtual or remote one. Other displays are taken to have it.
bool DisplayHasHardwareGl(SDL_Window* window);

}  // namespace qb
