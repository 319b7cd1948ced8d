// Preloaded (LD_PRELOAD) into a window program, it notes when the first frame was presented and the
// program's peak memory at that moment, in the file named by QB_FIRST_PRESENT_FILE: "NANOSECONDS KIB",
// the wall clock in nanoseconds since the epoch and VmHWM. The program itself is left as it is.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

struct SDL_Renderer;

namespace {

long PeakKib() {
    long kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
        }
        std::fclose(status);
    }
    return kib;
}

void NoteFirstPresent() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = std::getenv("QB_FIRST_PRESENT_FILE");
    if (!path) return;
    if (FILE* out = std::fopen(path, "w")) {
        std::fprintf(out, "%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, PeakKib());
        std::fclose(out);
    }
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool presented = false;
    real(renderer);
    if (presented) return;
    presented = true;
    NoteFirstPresent();
}
