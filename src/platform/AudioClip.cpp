// A named sound: mono samples at the engine's one sample rate, held as 16-bit integers. A clip may be
// made on demand: it knows its length and how to synthesize its samples, and makes them when first heard.
#include "platform/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <utility>

#include "platform/Log.h"

namespace qb {

// Held through a shared_ptr, so copies of a clip share one set of samples and one `made` flag, and
// the const methods can still fill it in.
struct AudioClip::State {
    std::string name;
    int frames = 0;
    Synthesizer synthesize;
    std::once_flag made;
    std::atomic<bool> ready{false};
    std::function<void()> helper;  // set on the game's thread, before any Want
    std::atomic<bool> asked{false};
    std::vector<std::int16_t> samples;

    // Runs only inside call_once on `made`, so there is one writer. `ready` is set last, with
    // release order: a thread that sees it true also sees the finished samples.
    void Store(std::vector<std::int16_t> made) {
        if (made.size() != static_cast<std::size_t>(frames)) {
            Log::Error("The clip '", name, "' was made with ", made.size(), " samples instead of its ",
                       frames, "; it is cut or padded with silence.");
            made.resize(static_cast<std::size_t>(frames));
        }
        samples = std::move(made);
        ready.store(true, std::memory_order_release);
    }
};

std::int16_t AudioClip::ToStored(float sample) {
    // Infinities become silence like NaN; they are not clipped to full scale.
    const float clipped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    // 1.0 scales to 32768, one more than 16 bits hold, so it is stored as 32767; -1.0 fits exactly
    // as -32768.
    return static_cast<std::int16_t>(std::min<long>(std::lround(clipped * kFullScale), INT16_MAX));
}

std::vector<std::int16_t> AudioClip::ToStored(std::span<const float> samples) {
    std::vector<std::int16_t> stored(samples.size());
    std::transform(samples.begin(), samples.end(), stored.begin(), [](float s) { return ToStored(s); });
    return stored;
}

AudioClip::AudioClip(std::string name, std::span<const float> samples) : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
    state_->frames = static_cast<int>(samples.size());
    // Uses up the once-flag, so a later Make does nothing.
    std::call_once(state_->made, [&] { state_->Store(ToStored(samples)); });
}

AudioClip::AudioClip(std::string name, int frames, Synthesizer synthesize)
    : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
    state_->frames = std::max(frames, 0);
    state_->synthesize = std::move(synthesize);
}

const std::string& AudioClip::name() const {
    return state_->name;
}

int AudioClip::frames() const {
    return state_->frames;
}

double AudioClip::Duration() const {
    return static_cast<double>(frames()) / kSampleRate;
}

// Without a synthesizer Store gets an empty vector and pads it to `frames` of silence.
void AudioClip::Make() const {
    std::call_once(state_->made, [this] {
        state_->Store(state_->synthesize ? state_->synthesize() : std::vector<std::int16_t>());
    });
}

void AudioClip::HandTo(std::function<void()> helper) const {
    state_->helper = std::move(helper);
}

void AudioClip::Want() const {
    if (ready()) return;
    if (!state_->helper) {
        // The exchange lets a single caller through, however often the clip is wanted before it is
        // ready.
        Make();
    } else if (!state_->asked.exchange(true, std::memory_order_relaxed)) {
        state_->helper();
    }
}

bool AudioClip::ready() const {
    return state_->ready.load(std::memory_order_acquire);
}

std::span<const std::int16_t> AudioClip::samples() const {
    // Until `ready` is set another thread may be writing the vector, so it must not be touched.
    if (!ready()) return {};
    return state_->samples;
}

}  // namespace qb
