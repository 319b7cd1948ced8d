#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/driver/ScriptDriver.h"
#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/DrawList.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/SaveLock.h"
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
// Helper threads painting the first screen's art in the window; more would add memory faster than speed.
constexpr int kMostPainters = 3;
// Helper threads painting the other screens' art, at the lowest priority.
constexpr int kBackgroundPainters = 2;
// Blocks from this size up get memory of their own, returned when they are freed.
constexpr int kOwnMappingBytes = 128 * 1024;
#ifdef QB_SINGLE_THREADED
// With no painters, a frame paints art ahead itself until this long after it began.
constexpr std::chrono::milliseconds kPaintAheadWithin{16};
#endif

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
        if (!store_) store_ = Journaled(std::make_unique<MemoryStore>());
        return true;
    }
    store_.reset();  // closed before it opens again, as when the process ends
    store_ = Journaled(openStore_ ? openStore_(whyNot) : SqliteStore::Open(SavePath(), &whyNot));
    return store_ != nullptr;
}

std::unique_ptr<KeyValueStore> App::Journaled(std::unique_ptr<KeyValueStore> store) {
    if (!store || !options_.journalWrites) return store;
    return std::make_unique<JournaledStore>(std::move(store), storeJournal_);
}

std::filesystem::path App::AlbumFolder() const {
    // A save in memory keeps its photos in the process's own cache folder, which goes with it.
    if (options_.save == ":memory:") return cacheFolder_ / "album";
    const std::filesystem::path save = SavePath();
    return save.parent_path() / (save.stem().string() + "-album");
}

void App::OpenCacheFolder() {
    if (options_.cacheFolder) {
        cacheFolder_ = *options_.cacheFolder;
    } else if (options_.save == ":memory:") {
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

bool App::HoldSave() {
    if (options_.save == ":memory:") return true;
    saveLock_ = std::make_unique<SaveLock>(SavePath());
    if (saveLock_->outcome() != SaveLock::Outcome::HeldElsewhere) return true;
    // Short lines: a message box does not wrap them.
    alert_->Show("Quillby is already open", "Quillby is already playing on the save\n" + SavePath().string() +
                                                "\nin another window. Play on there, or close it\n"
                                                "and start the game again.");
    if (options_.script) {
        std::cout
            << nlohmann::json{{"error", "the game is already open on the save " + SavePath().string()}}.dump()
            << '\n';
    }
    return false;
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
                      cacheFolder_, AlbumFolder(), lendServices_};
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
    Advance(seconds);
    Finish(renderer);
}

void App::Advance(float seconds) {
    session_->Tick(seconds);
    audio_->Advance(seconds, *audioDevice_);
}

void App::Finish(Renderer* renderer) {
    if (renderer) Draw(*renderer);
    session_->FinishFrame();
    ++framesRun_;
}

void App::Draw(Renderer& renderer) {
    DrawList interface;
    session_->ui().FillDrawList(interface);
    DrawList list;
    // The world under an opaque screen (the title's) is neither painted nor drawn.
    if (!interface.DropHidden(sprites_)) {
        WorldDrawer(sprites_).Fill(session_->scene(), list, renderer.ShownBeyondGameArea(),
                                   session_->ui().FillWithinWorld());
    }
    list.worldCommands = list.commands().size();
    list.Append(interface);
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

std::optional<PixelImage> App::ReadPng(const std::filesystem::path& file) { return qb::LoadPng(file); }

int App::Run() {
    if (!HoldSave()) return 1;
    if (!options_.headless) {
        OpenLogFile();
        // Before the store's and the painters' threads start: see StartVideo.
        SdlWindow::StartVideo();
    }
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

void App::PaintFirstScreenAhead() {
    const unsigned cores = std::thread::hardware_concurrency();
    const int painters = std::clamp(static_cast<int>(cores) - 1, 1, kMostPainters);
    sprites_.StartPainters(
        {.painters = painters, .backgroundPainters = kBackgroundPainters, .bleedForScaling = true});
    sprites_.PaintSoon(session_->ui().ShownSprites());
}

void App::PaintTheRestAhead() {
    // The world as it stands (under the title, drawn once it is passed), the screens that may be
    // opened next, then every other sprite.
    sprites_.PaintLater(WorldDrawer::LiveSprites(session_->scene()));
    sprites_.PaintLater(session_->ui().EverySprite());
    sprites_.PaintEverything();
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
    const auto started = Clock::now();
    const auto shownAt = [&] {
        frameTimes_.Shown(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    };
    auto last = started;
    auto nextFrame = last;
    while (true) {
        // The frame made in the last tick is shown as this one starts: frames reach the screen at the
        // ticks' steady cadence, not whenever each one's work happened to end.
        if (window_->renderer().PresentHeld()) shownAt();
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!WindowFrame(elapsed)) break;
        if (framesRun_ == 1) {
            shownAt();  // the first frame is shown as soon as it is drawn
            window_->renderer().HoldFrames();
        }
        // Pace to the target frame rate; after a stall, start counting afresh instead of racing.
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds()));
        if (nextFrame < Clock::now()) nextFrame = Clock::now();
        std::this_thread::sleep_until(nextFrame);
    }
    return 0;
}

bool App::OpenWindowed(StoreOpener openStore, PlatformServiceLender lendServices) {
    openStore_ = std::move(openStore);
    lendServices_ = std::move(lendServices);
    if (std::string whyNot; !OpenStore(whyNot)) {
        ReportUnusableSave(whyNot);
        return false;
    }
    return OpenWindow();
}

bool App::OpenWindow() {
    clock_ = std::make_unique<SystemClock>();
    // Opening the sound card can take a while: the first frame is shown before, in silence.
    audioDevice_ = std::make_unique<SilentAudioDevice>();
    StartSession();
    // The first frame is worked out before the window opens, so the helpers paint all it shows,
    // screens its components show as they start included.
    Advance(0.0f);
    PaintFirstScreenAhead();
    // Opening the window and its renderer takes a while; the helpers paint the first screen meanwhile.
    SdlWindowDef def;
    def.renderer.extendBackdrop = options_.fillScreen;
    window_ = SdlWindow::Open(sprites_, def);
    if (!window_) {
        Log::Error("no window could be opened; try --headless");
        return false;
    }
    return true;
}

void App::GiveBackPaintingMemory() {
#ifdef __GLIBC__
    // Painted images and their coverage masks are big and short-lived, mostly on the painters' threads;
    // glibc keeps such blocks for reuse, so the window would grow with every sprite painted. From now
    // on a fixed threshold maps them apart and gives them back at once; before the first frame that
    // would only slow it, every mapping given back interrupting the thread that opens the window.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    malloc_trim(0);
#endif
}

bool App::WindowFrame(float seconds) {
    if (!WindowAdvance(seconds)) return false;
    WindowShow();
    return true;
}

bool App::WindowAdvance(float seconds) {
    if (!session_) return false;
    window_->PollEvents(session_->services().input);
    const bool closing = window_->closeRequested() || session_->services().quitRequested ||
                         (options_.quitAfterFrames && framesRun_ >= *options_.quitAfterFrames);
    if (closing) {
        Log::Info(frameTimes_.Summary());
        EndSession();
        return false;
    }
    frameStart_ = std::chrono::steady_clock::now();
    // The first frame was advanced as the window opened.
    if (framesRun_ > 0) Advance(std::min(seconds, kLongestFrameSeconds));
    advanceTime_ = std::chrono::steady_clock::now() - frameStart_;
    return true;
}

void App::WindowShow() {
    // The frame's own work: a host may hold its picture back for a while between the two halves.
    const auto drawStart = std::chrono::steady_clock::now();
    Finish(&window_->renderer());
    const auto work = advanceTime_ + (std::chrono::steady_clock::now() - drawStart);
    frameTimes_.Add(std::chrono::duration<double, std::milli>(work).count());
    if (framesRun_ == 1) {
        // The first frame is shown: now the sound card, the clips made by a helper and the rest of the art.
        GiveBackPaintingMemory();
        audioDevice_ = std::make_unique<SdlAudioDevice>();
        clips_.Prepare();
        PaintTheRestAhead();
    }
#ifdef QB_SINGLE_THREADED
    sprites_.PaintQueued(frameStart_ + kPaintAheadWithin);
#endif
}

}  // namespace qb
