#include "app/GameSession.h"

#include "app/scenes/SceneBuilder.h"
#include "platform/standin/StandinServices.h"

namespace qb {

GameSession::GameSession(const Platform& platform, std::uint64_t seed, SceneKind kind) {
    services_.random.Seed(seed);
    services_.store = platform.store;
    services_.clock = platform.clock;
    services_.audio = platform.audio;
    services_.sprites = platform.sprites;
    services_.clips = platform.clips;
    services_.screen = platform.screen;
    services_.cacheFolder = platform.cacheFolder;
    services_.albumFolder = platform.albumFolder;
    services_.physics = &physics_;
    standins_ = platform.standins;
    if (standins_) standins_->LendTo(services_);
    if (platform.lendServices) platform.lendServices(services_);
    scene_ = std::make_unique<Scene>(services_);
    ui_.SetSpriteLibrary(platform.sprites);
    ui_.Attach(*scene_);
    if (kind == SceneKind::Demo) {
        SceneBuilder::BuildDemo(*this);
    } else {
        SceneBuilder::BuildGame(*this);
    }
}

void GameSession::Tick(float frameSeconds) {
    if (standins_) {
        // The services' screens lie in front of the game, as another app's would.
        if (standins_->InFront() && services_.input.TakeQueuedBackKey()) standins_->Back();
        standins_->Advance(frameSeconds);
    }
    scene_->Tick(frameSeconds);
}

GameSession::~GameSession() {
    // The scene goes first: its components may still reach the services while they shut down.
    ui_.Detach();
    scene_.reset();
}

}  // namespace qb
