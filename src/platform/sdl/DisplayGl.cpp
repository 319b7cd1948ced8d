// Whether a window's display draws OpenGL in hardware, from what its X server offers.
#include "platform/sdl/DisplayGl.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <initializer_list>

namespace qb {

namespace {

// Unset, empty, "0" and "false" in any letter case mean no; any other value, even "no", means yes.
bool SoftwareGlAskedFor() {
    const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    return forced && *forced && std::strcmp(forced, "0") != 0 && SDL_strcasecmp(forced, "false") != 0;
}

}  // namespace

bool DisplayHasHardwareGl(SDL_Window* window) {
    if (SoftwareGlAskedFor()) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version from the caller's struct and fails the query without it.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        int opcode = 0, event = 0, error = 0;
        // One extension is enough; the three output values are required by the call but not used.
        for (const char* direct : {"DRI3", "DRI2", "NV-GLX"}) {
            if (XQueryExtension(info.info.x11.display, direct, &opcode, &event, &error)) return true;
        }
        return false;
    }
#else
    (void)window;
#endif
    // Without X11, or when the window query fails, hardware is assumed.
    return true;
}

}  // namespace qb
