// The game process: opens the store, the clock, the audio and the art, and runs sessions in a
// window or headless.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/GameSession.h"
#include "app/LaunchOptions.h"
#include "platform/ClipBank.h"
#include "platform/FrameTimes.h"
#include "platform/JournaledStore.h"
#include "platform/KeyValueStore.h"
#include "platform/ScreenCapture.h"
#include "platform/SpriteLibrary.h"
#include "platform/SystemAlert.h"

namespace qb {

class AudioDevice;
class FixedClock;
class OffscreenTarget;
class Renderer;
class SaveLock;
class SdlWindow;
class StandinServices;
struct CalendarDate;

class App final : public ScreenCapture {
public:
    /// `alert` tells the player why the game cannot start; by default a message box in a window, the
    /// log alone headless.
    explicit App(LaunchOptions options, std::unique_ptr<SystemAlert> alert = nullptr);
    ~App() override;

    /// Runs to the end: the window loop, or the script driver; returns the process exit status.
    int Run();

    // --- for a host that runs the window's frames itself (the browser, once per display refresh) ---
    /// Opens the save store, as the options' store would be opened; nullptr, with the reason, when it cannot.
    using StoreOpener = std::function<std::unique_ptr<KeyValueStore>(std::string& whyNot)>;
    /// Opens the store with `openStore`, then the window, the audio and the first session; false
    /// (logged, and the player told) when the store or the window cannot be opened. Every session
    /// is lent the host's own services by `lendServices` over the stand-ins'.
    bool OpenWindowed(StoreOpener openStore, PlatformServiceLender lendServices = {});
    /// One pass of the window loop: the events since the last pass, then a frame of `seconds` (at
    /// most the longest frame). False once the game is to close; its session has then ended.
    bool WindowFrame(float seconds);
    /// WindowFrame in two halves, for a host that shows a frame's picture only once what the frame
    /// wrote is safe: the events and the frame's update (false as WindowFrame), then its drawing.
    bool WindowAdvance(float seconds);
    void WindowShow();
    /// The session playing now; nullptr once the game has closed.
    GameSession* liveSession() { return session_.get(); }
    /// Real seconds between the window's frames: what the game asks for as its target frame rate.
    double FrameSeconds() const;
    /// The open window; nullptr before OpenWindowed and headless.
    SdlWindow* window() { return window_.get(); }

    // --- used by the script driver ---
    GameSession& session() { return *session_; }
    KeyValueStore& store() { return *store_; }
    /// Every commit to the store not yet taken, across relaunches; nullptr without --journal-writes.
    std::vector<StoreCommit>* storeJournal() { return options_.journalWrites ? &storeJournal_ : nullptr; }
    AudioMixer& audio() { return *audio_; }
    /// The stand-ins for the phone's platform services; they outlive every session, as the services
    /// outlive the game's process on a phone.
    StandinServices& standins() { return *standins_; }
    /// Runs whole frames at exactly 1/30 s each.
    void RunFrames(int count);
    /// Ends the session as on quitting (its quit handlers run), closes the store and opens it again
    /// from its file, as a new process would, then starts a new session. False, with the reason, when
    /// the store cannot be opened again; no session runs then.
    bool Relaunch(std::string& whyNot);
    /// The date the clock shows from now on (headless only).
    bool SetDate(const CalendarDate& date);
    /// Draws the scene as it stands and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& file);
    bool CaptureToFile(const std::filesystem::path& file) override { return Screenshot(file); }
    /// The frame last shown in a window; headless, the scene drawn as it stands.
    PixelImage CaptureFrame() override;
    std::vector<std::uint8_t> EncodePng(const PixelImage& picture) override;
    std::optional<PixelImage> ReadPng(const std::filesystem::path& file) override;
    long framesRun() const { return framesRun_; }

private:
    /// The --save file, or the default place.
    std::filesystem::path SavePath() const;
    /// Opens the save store; false, with the reason, when its place cannot keep one.
    bool OpenStore(std::string& whyNot);
    /// The store, noting its commits when the options ask for it.
    std::unique_ptr<KeyValueStore> Journaled(std::unique_ptr<KeyValueStore> store);
    bool OpenWindow();
    /// Chooses the cache folder and makes it.
    void OpenCacheFolder();
    /// "NAME-album" beside the save "NAME.db", where the pet album keeps its photos.
    std::filesystem::path AlbumFolder() const;
    /// Takes the save for this game alone; false, the player told, when another game plays on it.
    bool HoldSave();
    /// Tells the player, in a window where there is one, why the save cannot be kept.
    void ReportUnusableSave(const std::string& reason);
    /// The window build's diagnostics go to a file beside the save.
    void OpenLogFile();
    void StartSession();
    void EndSession();
    /// One frame: Advance, then Finish.
    void Frame(float seconds, Renderer* renderer);
    /// A frame's update and sound.
    void Advance(float seconds);
    /// A frame's drawing (when there is a renderer) and end.
    void Finish(Renderer* renderer);
    /// Returns the memory the first screen's painting left free to the system, and has later
    /// painting map its big blocks apart.
    void GiveBackPaintingMemory();
    void Draw(Renderer& renderer);
    /// Starts the helpers painting the art the first frame shows, as the window opens.
    void PaintFirstScreenAhead();
    /// Once the first frame is shown: the art of the world and of every other screen, in the background.
    void PaintTheRestAhead();
    int RunHeadless();
    int RunWindow();

    LaunchOptions options_;
    std::unique_ptr<SystemAlert> alert_;
    std::unique_ptr<SaveLock> saveLock_;  ///< held from the launch to the end, across relaunches
    std::ofstream logFile_;  ///< the window build's diagnostic lines
    StoreOpener openStore_;  ///< set by a host that opens the store itself
    PlatformServiceLender lendServices_;  ///< set by a host with services of its own
    std::unique_ptr<KeyValueStore> store_;
    std::vector<StoreCommit> storeJournal_;
    std::unique_ptr<StandinServices> standins_;
    /// The application's temporary cache folder: beside the save file, or a folder of this process's
    /// own under the system's temporary folder when the save lives in memory (removed at the end).
    std::filesystem::path cacheFolder_;
    bool ownsCacheFolder_ = false;
    std::unique_ptr<Clock> clock_;
    FixedClock* fixedClock_ = nullptr;
    ClipBank clips_;  ///< outlives the mixer, whose voices point into its clips
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<AudioDevice> audioDevice_;
    SpriteLibrary sprites_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<OffscreenTarget> offscreen_;  ///< made on the first headless screenshot
    std::unique_ptr<GameSession> session_;
    std::uint64_t seed_ = 1;
    int launches_ = 0;
    long framesRun_ = 0;
    FrameTimes frameTimes_;  ///< the window's
    std::chrono::steady_clock::time_point frameStart_;  ///< when the window's frame being run began
    std::chrono::steady_clock::duration advanceTime_{};  ///< what its update took
};

}  // namespace qb
