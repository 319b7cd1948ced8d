#include "app/App.h"

#include <fstream>
#include <iostream>

#include "app/ScriptDriver.h"
#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/SavePath.h"
#include "platform/headless/SilentAudioDevice.h"
#include "platform/sqlite/SqliteStore.h"

namespace qb {

App::App(LaunchOptions options) : options_(std::move(options)) {
    seed_ = options_.seed.value_or(Random::ClockSeed());
}

App::~App() {
    session_.reset();
    audioDevice_.reset();
}

bool App::OpenStore() {
    if (options_.save == ":memory:") {
        store_ = std::make_unique<MemoryStore>();
        return true;
    }
    const std::filesystem::path path = options_.save ? std::filesystem::path(*options_.save) : DefaultSavePath();
    store_ = SqliteStore::Open(path);
    if (!store_) {
        Log::Error("cannot open the save store at ", path.string());
        return false;
    }
    return true;
}

void App::StartSession() {
    Platform platform{store_.get(), clock_.get(), audio_.get()};
    // Each launch gets its own stream, reproducible from the one seed.
    const std::uint64_t seed = seed_ + static_cast<std::uint64_t>(launches_++);
    const auto kind = options_.demo ? GameSession::SceneKind::Demo : GameSession::SceneKind::Game;
    session_ = std::make_unique<GameSession>(platform, seed, kind);
}

void App::EndSession() {
    if (!session_) return;
    session_->Quit();
    session_.reset();
}

void App::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        session_->Tick(GameTime::kFrameSeconds);
        audio_->Advance(GameTime::kFrameSeconds, *audioDevice_);
        session_->FinishFrame();
        ++framesRun_;
    }
}

void App::Relaunch() {
    EndSession();
    StartSession();
}

bool App::SetDate(const CalendarDate& date) {
    if (!fixedClock_) return false;
    fixedClock_->SetDate(date);
    return true;
}

int App::Run() {
    if (!OpenStore()) return 1;
    audio_ = std::make_unique<AudioMixer>();
    return options_.headless ? RunHeadless() : RunWindow();
}

int App::RunHeadless() {
    auto clock = std::make_unique<FixedClock>(SystemClock().Today());
    fixedClock_ = clock.get();
    clock_ = std::move(clock);
    audioDevice_ = std::make_unique<SilentAudioDevice>();
    StartSession();

    int status = 0;
    if (options_.script) {
        ScriptDriver driver(*this, std::cout);
        if (*options_.script == "-") {
            status = driver.Run(std::cin);
        } else {
            std::ifstream file(*options_.script);
            if (!file) {
                std::cout << nlohmann::json{{"error", "cannot read script " + *options_.script}}.dump() << '\n';
                status = ScriptDriver::kFailureStatus;
            } else {
                status = driver.Run(file);
            }
        }
    }
    EndSession();
    return status;
}

int App::RunWindow() {
    // The window arrives with the renderer; until then the game runs headless on the terminal.
    Log::Warning("no window yet: running headless");
    return RunHeadless();
}

}  // namespace qb
