// The game process: opens the store, the clock and the audio, runs sessions in a window or headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/GameSession.h"
#include "app/LaunchOptions.h"

namespace qb {

class AudioDevice;
class FixedClock;

class App {
public:
    explicit App(LaunchOptions options);
    ~App();

    /// Runs to the end: the window loop, or the script driver; returns the process exit status.
    int Run();

    // --- used by the script driver ---
    GameSession& session() { return *session_; }
    KeyValueStore& store() { return *store_; }
    /// Runs whole frames at exactly 1/30 s each.
    void RunFrames(int count);
    /// Ends the session as on quitting (its quit handlers run) and starts a new one on the same store.
    void Relaunch();
    /// The date the clock shows from now on (headless only).
    bool SetDate(const struct CalendarDate& date);
    long framesRun() const { return framesRun_; }

private:
    bool OpenStore();
    void StartSession();
    void EndSession();
    int RunHeadless();
    int RunWindow();

    LaunchOptions options_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Clock> clock_;
    FixedClock* fixedClock_ = nullptr;
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<AudioDevice> audioDevice_;
    std::unique_ptr<GameSession> session_;
    std::uint64_t seed_ = 1;
    int launches_ = 0;
    long framesRun_ = 0;
};

}  // namespace qb
