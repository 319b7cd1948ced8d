/*
 * Builds templates, functions that create a finished pick-up under a given parent, from the
 * catalogue's numbers and the registered sprites. Sprite ids and sizes are looked up once when a
 * template is made and copied into it, so running a template needs neither this object nor the
 * sprite library pointer. Row wraps the template that Coin returns, and ByName gathers coins, rows
 * and power-ups into one map, which does not hold the magnet sensor.
 */
#include "pickups/PickupPrefabs.h"

#include "audiofx/spinScript.h"
#include "pickups/CoinMagnet.h"
#include "pickups/CoinScript.h"
#include "pickups/CoinShine.h"
#include "pickups/PickupArt.h"
#include "pickups/PowerUpsCollectible.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Palette.h"
#include "platform/ParticleBurst.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "run/RunLayers.h"
#include "wallet/CoinsMovementAnim.h"

namespace qb {
namespace {

/// A coin's trigger against its drawn size: a little larger, so a near miss still collects it.
constexpr float kCoinHitShare = 0.6f;
/// Where the twinkle pops, as a share of the coin's size from its middle.
constexpr Vec2 kTwinkleAt{0.28f, 0.3f};
// A size in world units: unlike the twinkle's position, it is not multiplied by the coin's size.
constexpr float kTwinkleSize = 0.6f;
/// The power-ups bob more slowly and deeply than coins.
constexpr float kOrbBobRate = 0.45f;
constexpr float kOrbBobLength = 0.45f;
constexpr float kGlowAlpha = 0.55f;
/// The magnet ring turns this many degrees a frame.
constexpr float kRingSpin = 0.8f;

SpriteId Find(const SpriteLibrary* sprites, const std::string& name) {
    return sprites ? sprites->Find(name) : SpriteId{};
}

// All pick-up pictures share one sorting layer, so only the order decides what covers what: ring
// 0, coin 1, twinkle and glow 2, power-up 3, sparks 6. The renderer is returned so that callers
// can still set its size or colour.
SpriteRenderer& Draw(GameObject& object, SpriteId sprite, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
    renderer.sortingLayer = RunDrawLayers::kPickups;
    renderer.sortingOrder = order;
    return renderer;
}

/// What a collected coin throws out: a handful of gold twinkles.
void CoinSparks(ParticleBurst& burst, SpriteId spark) {
    burst.sprite = spark;
    burst.count = 9;
    burst.minSpeed = 2.5f;
    burst.maxSpeed = 5.5f;
    burst.minLifetime = 0.3f;
    burst.maxLifetime = 0.55f;
    burst.startSize = 0.55f;
    burst.endSize = 0.1f;
    burst.startColor = Palette::kGoldLight;
    burst.endColor = Palette::kGold.WithAlpha(0.0f);
    burst.maxSpin = 240.0f;
    burst.sortingLayer = RunDrawLayers::kPickups;
    burst.sortingOrder = 6;
}

/// A taken power-up bursts in its own colour.
void OrbBurst(ParticleBurst& burst, SpriteId spark, Color color) {
    burst.sprite = spark;
    burst.count = 18;
    burst.minSpeed = 3.0f;
    burst.maxSpeed = 7.5f;
    burst.minLifetime = 0.45f;
    burst.maxLifetime = 0.9f;
    burst.startSize = 0.8f;
    burst.endSize = 0.15f;
    burst.startColor = Color::White();
    burst.endColor = color.WithAlpha(0.0f);
    burst.maxSpin = 180.0f;
    burst.sortingLayer = RunDrawLayers::kPickups;
    burst.sortingOrder = 6;
}

}  // namespace

// The catalogue is copied, so the caller's may go away; the library is only pointed to and must
// outlive the calls that make templates. Registration has to come before the first Find, or the
// templates would be made with empty sprite ids.
PickupPrefabs::PickupPrefabs(const PickupCatalogue& catalogue, SpriteLibrary* sprites)
    : catalogue_(catalogue), sprites_(sprites) {
    if (sprites_) PickupArt::RegisterAll(*sprites_);
}

ObjectTemplate PickupPrefabs::Coin(const CoinKind& kind) const {
    const SpriteId sprite = Find(sprites_, PickupArt::CoinSprite(kind.look));
    const SpriteId twinkle = Find(sprites_, PickupArt::kTwinkle);
    const SpriteId spark = Find(sprites_, PickupArt::kSpark);
    const float size = PickupArt::CoinSize(kind.look);
    const float bobRate = catalogue_.bobRate, bobLength = catalogue_.bobLength;
    // The copy capture takes the whole CoinKind, not the reference, and the bob values were put in
    // locals so that the template does not capture this.
    return [=](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Coin " + kind.name, parent);
        root.SetTag(std::string(RunLayers::kCoinsTag));
        // The share gives a radius: a coin of size 1 reaches 0.5 from its middle, its trigger 0.6.
        root.AddComponent<CircleCollider2D>(size * kCoinHitShare, ColliderDef{.isTrigger = true});
        auto& coin = root.AddComponent<CoinScript>();
        coin.coinAmount = kind.amount;

        GameObject& look = scene.CreateObject("Look", &root);
        Draw(look, sprite, 1);
        // The bob sits on the picture and not on the root, so the trigger stays still and the
        // place Row gives the root is left alone. The twinkle is a child of the picture and moves
        // with it.
        auto& bob = look.AddComponent<CoinsMovementAnim>();
        bob.movementRate = bobRate;
        bob.movementLength = bobLength;
        GameObject& star = scene.CreateObject("Twinkle", &look);
        star.transform().SetLocalPosition(kTwinkleAt * size);
        // At zero scale the twinkle is invisible until something scales it up.
        star.transform().SetLocalScale({0.0f, 0.0f});
        Draw(star, twinkle, 2).size = Vec2{kTwinkleSize, kTwinkleSize};
        look.AddComponent<CoinShine>().twinkle = &star;

        GameObject& sparks = scene.CreateObject("Sparks", &root);
        coin.sparks = &sparks.AddComponent<ParticleBurst>();
        CoinSparks(*coin.sparks, spark);
        return root;
    };
}

ObjectTemplate PickupPrefabs::Row(const CoinRow& row) const {
    const CoinKind* kind = catalogue_.FindCoin(row.coin);
    // An unknown coin name gives an empty template. The loop below tests it, so such a row is a
    // root without coins and never a call to an empty function.
    const ObjectTemplate coin = kind ? Coin(*kind) : ObjectTemplate{};
    return [row, coin](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Coins " + row.name, parent);
        for (int k = 0; k < row.count && coin; ++k) {
            // The middle coin rises the most: a parabola through the row's ends.
            const float t = row.count > 1 ? static_cast<float>(k) / static_cast<float>(row.count - 1) : 0.5f;
            // Centres the row on its root: five coins with spacing 1 stand at -2, -1, 0, 1 and 2.
            // A single coin stands at 0.
            const float x = (static_cast<float>(k) - static_cast<float>(row.count - 1) * 0.5f) * row.spacing;
            // With five coins and a rise of 1 the heights are 0, 0.75, 1, 0.75 and 0. A single
            // coin has t = 0.5 and gets the full rise, while two coins are both ends and stay at
            // 0.
            const float y = row.rise * (1.0f - (2.0f * t - 1.0f) * (2.0f * t - 1.0f));
            scene.Instantiate(coin, &root).transform().SetLocalPosition({x, y});
        }
        return root;
    };
}

ObjectTemplate PickupPrefabs::PowerUp(PowerUpType type) const {
    const SpriteId glow = Find(sprites_, PickupArt::kGlow);
    const SpriteId spark = Find(sprites_, PickupArt::kSpark);
    const float radius = catalogue_.powerUps.hitRadius;
    std::string name = "PowerUp";
    for (const auto& [kind, kindName] : kPowerUpNames) {
        if (kind == type) name += " " + std::string(kindName);
    }
    return [=](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject(name, parent);
        // Left empty here because PowerUpsCollectible fills in the kind's sprite in its Start. It
        // looks for the renderer on its own object, so both must be on the root.
        Draw(root, SpriteId{}, 3);
        root.AddComponent<CircleCollider2D>(radius, ColliderDef{.isTrigger = true});
        root.AddComponent<PowerUpsCollectible>().PowerUp = type;
        auto& bob = root.AddComponent<CoinsMovementAnim>();
        bob.movementRate = kOrbBobRate;
        bob.movementLength = kOrbBobLength;

        // Must be created before the glow: PowerUpsCollectible plays the burst it finds on the
        // root's first child.
        GameObject& burst = scene.CreateObject("Burst", &root);
        OrbBurst(burst.AddComponent<ParticleBurst>(), spark, PickupArt::Tint(type));
        GameObject& halo = scene.CreateObject("Glow", &root);
        Draw(halo, glow, 2).color = PickupArt::Tint(type).WithAlpha(kGlowAlpha);
        return root;
    };
}

ObjectTemplate PickupPrefabs::MagnetSensor() const {
    const SpriteId ring = Find(sprites_, PickupArt::kMagnetRing);
    const float radius = catalogue_.powerUps.magnetRadius;
    return [=](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("CoinMagnetSensor", parent);
        root.SetTag(std::string(RunLayers::kMagnetTag));
        root.AddComponent<CircleCollider2D>(radius, ColliderDef{.isTrigger = true});
        root.AddComponent<CoinMagnet>();
        GameObject& reach = scene.CreateObject("Reach", &root);
        // The picture's size is a width, so the radius is doubled to make the ring match the
        // trigger: a radius of 7 gives a ring 14 units wide.
        Draw(reach, ring, 0).size = Vec2{radius * 2.0f, radius * 2.0f};
        reach.AddComponent<spinScript>().speed = kRingSpin;
        return root;
    };
}

// PickupCatalogue::Read keeps coin and row names distinct, so those two loops do not overwrite
// each other. Under an equal name the later entry replaces the earlier one, and the power-ups are
// written last.
std::map<std::string, ObjectTemplate> PickupPrefabs::ByName() const {
    std::map<std::string, ObjectTemplate> named;
    for (const CoinKind& coin : catalogue_.coins) named[coin.name] = Coin(coin);
    for (const CoinRow& row : catalogue_.coinRows) named[row.name] = Row(row);
    for (const auto& [type, name] : kPowerUpNames) named[std::string(name)] = PowerUp(type);
    return named;
}

}  // namespace qb
