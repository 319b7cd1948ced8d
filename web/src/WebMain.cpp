// Entry point of the browser build: the page calls in here for the frames, for the input that SDL
// leaves to it (the phone keyboard's text, the back gesture) and for the screen's safe area.
#include <emscripten.h>

#include "BrowserHost.h"
#include "platform/ContentFile.h"
#include "platform/Log.h"

namespace {

// The one game of the page: emscripten's main loop outlives main().
qb::BrowserHost host;

void Refresh() {
    host.Refresh(emscripten_get_now() / 1000.0);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int quillby_text_field_at(float x, float y) {
    return host.IsTextFieldAt({x, y}) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int quillby_text_input_wanted() {
    return host.TextInputWanted() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void quillby_type_text(const char* utf8) {
    host.TypeText(utf8);
}
EMSCRIPTEN_KEEPALIVE void quillby_backspace() {
    host.PressEditKey(qb::EditKey::Backspace);
}
EMSCRIPTEN_KEEPALIVE void quillby_enter() {
    host.PressEditKey(qb::EditKey::Enter);
}
EMSCRIPTEN_KEEPALIVE void quillby_back() {
    host.PressBack();
}
EMSCRIPTEN_KEEPALIVE void quillby_set_safe_insets(float top, float right, float bottom, float left) {
    host.SetSafeInsets({top, right, bottom, left});
}
EMSCRIPTEN_KEEPALIVE const char* quillby_inspect() {
    return host.Inspect().c_str();
}

}  // extern "C"

int main() {
    try {
        if (!host.Open()) return 1;
    } catch (const qb::ContentError& error) {
        qb::Log::Error(error.what());
        return 1;
    }
    emscripten_set_main_loop(Refresh, 0, false);
    return 0;
}
