#include "app/App.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "app/driver/ScriptDriver.h"
#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/DrawList.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/SavePath.h"
#include "platform/WorldDrawer.h"
#include "platform/headless/LogOnlyAlert.h"
#include "platform/headless/SilentAudioDevice.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlSystemAlert.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/standin/StandinServices.h"

namespace qb {
namespace {

constexpr const char* kLogFileName = "quillby.log";

// A frame that took longer than this (a stall, a dragged window) counts as this long, so the
// game slows down rather than jumping ahead.
constexpr float kLongestFrameSeconds = 0.1f;

}  // namespace

App::App(LaunchOptions options, std::unique_ptr<SystemAlert> alert)
    : options_(std::move(options)), alert_(std::move(alert)) {
    seed_ = options_.seed.value_or(Random::ClockSeed());
    if (!alert_) {
        alert_ = options_.headless ? std::unique_ptr<SystemAlert>(std::make_unique<LogOnlyAlert>())
                                   : std::make_unique<SdlSystemAlert>();
    }
}

App::~App() {
    EndSession();
    if (ownsCacheFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(cacheFolder_, ignored);
    }
    Log::SetSink(nullptr);
    offscreen_.reset();
    window_.reset();
    audioDevice_.reset();
}

std::filesystem::path App::SavePath() const {
    return options_.save ? std::filesystem::path(*options_.save) : DefaultSavePath();
}

bool App::OpenStore(std::string& whyNot) {
    // The stand-in services keep what they keep beside the save, as long as the process lives.
    if (!standins_) {
        OpenCacheFolder();
        standins_ = std::make_unique<StandinServices>(
            options_.save == ":memory:" ? std::nullopt : std::optional(SavePath()),
            !options_.headless && !options_.logLinks);
    }
    if (options_.save == ":memory:") {
        // Memory is this store's disk: it lives as long as the process, across relaunches.
        if (!store_) store_ = std::make_unique<MemoryStore>();
        return true;
    }
    store_.reset();  // closed before it opens again, as when the process ends
    store_ = openStore_ ? openStore_(whyNot) : SqliteStore::Open(SavePath(), &whyNot);
    return store_ != nullptr;
}

void App::OpenCacheFolder() {
    if (options_.save == ":memory:") {
        cacheFolder_ = std::filesystem::temp_directory_path() / ("quillby2-cache-" + std::to_string(::getpid()));
        ownsCacheFolder_ = true;
    } else {
        const std::filesystem::path save = SavePath();
        cacheFolder_ = save.parent_path() / (save.stem().string() + "-cache");
    }
    // A folder that cannot be made fails the writes into it, which say so then.
    std::error_code ignored;
    std::filesystem::create_directories(cacheFolder_, ignored);
}

void App::ReportUnusableSave(const std::string& reason) {
    // Short lines: a message box does not wrap them.
    alert_->Show("Quillby cannot save", "Your progress cannot be kept in\n" + SavePath().string() + "\nbecause " +
                                            reason +
                                            ".\n\nMake that place writable, or start the game\n"
                                            "with --save FILE to keep it somewhere else.");
}

void App::StartSession() {
    // Every launch starts with silent players, as a new process would.
    audio_ = std::make_unique<AudioMixer>();
    standins_->NewLaunch();
    Platform platform{store_.get(), clock_.get(), audio_.get(), &sprites_, &clips_, this, standins_.get(),
                      cacheFolder_};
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

void App::Frame(float seconds, Renderer* renderer) {
    session_->Tick(seconds);
    audio_->Advance(seconds, *audioDevice_);
    if (renderer) Draw(*renderer);
    session_->FinishFrame();
    ++framesRun_;
}

void App::Draw(Renderer& renderer) {
    DrawList list;
    WorldDrawer(sprites_).Fill(session_->scene(), list);
    session_->ui().FillDrawList(list);
    renderer.Draw(list);
}

double App::FrameSeconds() const {
    return session_ ? session_->services().time.TargetFrameSeconds() : GameTime::kFrameSeconds;
}

void App::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame(GameTime::kFrameSeconds, nullptr);
}

bool App::Relaunch(std::string& whyNot) {
    EndSession();
    if (!OpenStore(whyNot)) return false;
    StartSession();
    return true;
}

bool App::SetDate(const CalendarDate& date) {
    if (!fixedClock_) return false;
    fixedClock_->SetDate(date);
    return true;
}

bool App::Screenshot(const std::filesystem::path& file) {
    if (window_) return window_->renderer().SaveScreenshot(file);  // the frame last shown
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenTarget>(sprites_);
    if (!offscreen_->ok()) return false;
    Draw(offscreen_->renderer());
    return offscreen_->renderer().SaveScreenshot(file);
}

PixelImage App::CaptureFrame() {
    if (window_) return window_->renderer().CaptureFrame();
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenTarget>(sprites_);
    if (!offscreen_->ok()) return {};
    Draw(offscreen_->renderer());
    return offscreen_->renderer().CaptureFrame();
}

std::vector<std::uint8_t> App::EncodePng(const PixelImage& picture) { return qb::EncodePng(picture); }

int App::Run() {
    if (!options_.headless) OpenLogFile();
    if (std::string whyNot; !OpenStore(whyNot)) {
        ReportUnusableSave(whyNot);
        return 1;
    }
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

void App::OpenLogFile() {
    // With no terminal to read them, diagnostics go to a file beside the save (in the default save
    // folder when the save is only in memory).
    const std::filesystem::path save = options_.save == ":memory:" ? DefaultSavePath() : SavePath();
    const std::filesystem::path logPath = save.parent_path() / kLogFileName;
    std::error_code ignored;
    std::filesystem::create_directories(logPath.parent_path(), ignored);
    logFile_.open(logPath, std::ios::app);
    if (logFile_) {
        std::cerr << "quillby: diagnostics go to " << logPath.string() << '\n';
        Log::SetSink(&logFile_);
    }
}

int App::RunWindow() {
    if (!OpenWindow()) return 1;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto nextFrame = last;
    while (true) {
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!WindowFrame(elapsed)) break;
        // Pace to the target frame rate; after a stall, start counting afresh instead of racing.
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds()));
        if (nextFrame < Clock::now()) nextFrame = Clock::now();
        std::this_thread::sleep_until(nextFrame);
    }
    return 0;
}

bool App::OpenWindowed(StoreOpener openStore) {
    openStore_ = std::move(openStore);
    if (std::string whyNot; !OpenStore(whyNot)) {
        ReportUnusableSave(whyNot);
        return false;
    }
    return OpenWindow();
}

bool App::OpenWindow() {
    clock_ = std::make_unique<SystemClock>();
    window_ = SdlWindow::Open(sprites_);
    if (!window_) {
        Log::Error("no window could be opened; try --headless");
        return false;
    }
    audioDevice_ = std::make_unique<SdlAudioDevice>();
    clips_.Prepare();
    StartSession();
    return true;
}

bool App::WindowFrame(float seconds) {
    if (!session_) return false;
    window_->PollEvents(session_->services().input);
    const bool closing = window_->closeRequested() || session_->services().quitRequested ||
                         (options_.quitAfterFrames && framesRun_ >= *options_.quitAfterFrames);
    if (closing) {
        EndSession();
        return false;
    }
    Frame(std::min(seconds, kLongestFrameSeconds), &window_->renderer());
    return true;
}

}  // namespace qb
