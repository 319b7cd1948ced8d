/*
 * Builds the demo in the session's scene, object by object. BuildDemoScene registers the art
 * first, because sprites are then looked up by name, and goes on to the canvas, its texts, the
 * panel, the name field and the hop button. BuildWorld comes last, since the hoop's counter takes
 * a pointer to the count label made before it. The callbacks on the field and the button keep
 * references to the greeting text and the scene, so both must live as long as the controls that
 * call them.
 */
#include "app/demo/DemoScene.h"

#include <algorithm>

#include "app/demo/CritterDropper.h"
#include "app/demo/DemoArt.h"
#include "app/demo/EntryCounter.h"
#include "app/GameSession.h"
#include "platform/AudioMixer.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CircleCollider2D.h"
#include "platform/ClipBank.h"
#include "platform/InputField.h"
#include "platform/Palette.h"
#include "platform/ParticleBurst.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace qb {
namespace {

constexpr float kCameraSize = 8.0f;
constexpr Vec2 kLedgeSize{6.2f, 1.0f};
constexpr Vec2 kLedgePosition{0.0f, -2.4f};
constexpr Vec2 kHoopPosition{0.0f, 1.5f};
constexpr float kHoopRadius = 0.8f;
constexpr float kHopImpulse = 6.0f;

// Returns the object so that the caller can add colliders and bodies to it. The sorting orders in
// use run from -100 for the sky through -50 for the clouds, 0 for the ledge and 5 for the hoop to
// 20 for its sparkles.
GameObject& Sprite(Scene& scene, const char* name, const char* sprite, Vec2 position, Vec2 scale, int order) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = scene.services().sprites->Find(sprite);
    renderer.sortingOrder = order;
    return object;
}

UiText& Text(Scene& scene, GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
             float fontSize, Color color) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<UiRect>().Pin(anchor, {0.5f, 0.5f}, position, size);
    auto& text = object.AddComponent<UiText>();
    text.fontSize = fontSize;
    text.color = color;
    // A label lies over its button, so it must not take the touches meant for the button.
    text.raycastTarget = false;
    return text;
}

void BuildWorld(Scene& scene, UiText& countLabel) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<Camera>().orthographicSize = kCameraSize;

    Sprite(scene, "Sky", "demo/sky", {0, 0}, {2.0f, 1.0f}, -100);
    Sprite(scene, "Cloud A", "demo/cloud", {-2.6f, 5.2f}, {1, 1}, -50);
    Sprite(scene, "Cloud B", "demo/cloud", {2.9f, 3.4f}, {0.7f, 0.7f}, -50);
    Sprite(scene, "Cloud C", "demo/cloud", {-1.8f, -1.2f}, {0.55f, 0.55f}, -50);

    GameObject& ledge = Sprite(scene, "Ledge", "demo/ledge", kLedgePosition, {1, 1}, 0);
    ledge.AddComponent<BoxCollider2D>(kLedgeSize);
    ledge.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Static});

    GameObject& hoop = Sprite(scene, "Hoop", "demo/hoop", kHoopPosition, {1, 1}, 5);
    // As a trigger, the hoop reports contacts to its EntryCounter without stopping the critters,
    // which fall on to the ledge 3.9 units below (1.5 down to -2.4).
    hoop.AddComponent<CircleCollider2D>(kHoopRadius, ColliderDef{.isTrigger = true});
    hoop.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Static});
    auto& sparkles = hoop.AddComponent<ParticleBurst>();
    sparkles.sprite = scene.services().sprites->Find("demo/sparkle");
    sparkles.count = 14;
    sparkles.sortingOrder = 20;
    auto& counter = hoop.AddComponent<EntryCounter>();
    // Plain pointers to components that the scene holds; EntryCounter tests both before use and
    // can work without either.
    counter.label = &countLabel;
    counter.sparkles = &sparkles;

    scene.CreateObject("Critter Dropper").AddComponent<CritterDropper>();
}

Button& MakeButton(Scene& scene, GameObject& parent, const char* name, const char* label, Vec2 position) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<UiRect>().Pin({0.5f, 1.0f}, {0.5f, 0.5f}, position, {420, 150});
    object.AddComponent<UiImage>().sprite = scene.services().sprites->Find("demo/button");
    auto& button = object.AddComponent<Button>();
    Text(scene, object, "Label", {0.5f, 0.5f}, {0, -6}, {380, 110}, 58, Palette::kInk).text = label;
    return button;
}

}  // namespace

void BuildDemoScene(GameSession& session) {
    Scene& scene = session.scene();
    Services& services = scene.services();
    // Must come before the first Find of a "demo/..." name below.
    DemoArt::Register(*services.sprites);

    GameObject& canvasObject = scene.CreateObject("demoCanvas");
    canvasObject.AddComponent<Canvas>();
    UiText& title = Text(scene, canvasObject, "Title", {0.5f, 0.0f}, {0, 150}, {1000, 160}, 110, Palette::kCream);
    title.text = "Critter Drop!";
    title.bold = true;
    title.outline = Palette::kInk;
    title.outlineWidth = 6;
    UiText& hint = Text(scene, canvasObject, "Hint", {0.5f, 0.0f}, {0, 260}, {1000, 80}, 46, Palette::kInk);
    hint.text = "Tap the sky to drop a critter";

    GameObject& panel = scene.CreateObject("Panel", &canvasObject);
    panel.AddComponent<UiRect>().Pin({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40}, {1000, 480});
    panel.AddComponent<UiImage>().sprite = services.sprites->Find("demo/panel");
    // Gets no text here: EntryCounter writes the label when it starts and again at each counted
    // entry.
    UiText& count = Text(scene, panel, "entryCount", {0.5f, 0.0f}, {0, 80}, {900, 80}, 54, Palette::kPanelInk);
    UiText& greeting = Text(scene, panel, "greeting", {0.5f, 0.0f}, {0, 170}, {900, 70}, 44, Palette::kPanelInk);
    greeting.text = "Give the critters a name:";

    GameObject& fieldObject = scene.CreateObject("nameField", &panel);
    fieldObject.AddComponent<UiRect>().Pin({0.5f, 0.0f}, {0.5f, 0.5f}, {-230, 300}, {460, 120});
    fieldObject.AddComponent<UiImage>().sprite = services.sprites->Find("demo/button");
    auto& field = fieldObject.AddComponent<InputField>();
    field.placeholder = "Name...";
    field.characterLimit = 16;
    field.textColor = Palette::kInk;
    field.padding = 40;
    // Clearing the field brings the prompt back, while "Bo" gives "Say hi to Bo!".
    field.onEndEdit.push_back([&greeting](const std::string& name) {
        greeting.text = name.empty() ? "Give the critters a name:" : "Say hi to " + name + "!";
    });

    // Anchored to the other edge of the panel than the field, yet level with it: 480 - 180 = 300.
    // The field spans -460 to 0 across and the button 30 to 450, which leaves a gap of 30; a
    // change to the panel's height moves them apart.
    Button& hop = MakeButton(scene, panel, "hopButton", "Boing!", {240, -180});
    ClipBank* clips = services.clips;
    AudioMixer* audio = services.audio;
    hop.onClick.push_back([&scene, clips, audio] {
        // Sound is optional: without a clip bank, a mixer or a clip named "Jump", the critters
        // still hop.
        if (clips && audio) {
            const auto& effects = clips->effects();
            auto jump = std::find_if(effects.begin(), effects.end(), [](const AudioClip& c) { return c.name() == "Jump"; });
            if (jump != effects.end()) audio->effects().PlayOneShot(*jump);
        }
        // Looked up at each click, so critters dropped since the last one hop too. The tag is the
        // one EntryCounter tests, and a critter without a body is passed over.
        for (GameObject* critter : scene.FindAllWithTag("Characters")) {
            if (auto* body = critter->GetComponent<Rigidbody2D>()) body->AddImpulse({0, kHopImpulse});
        }
    });

    BuildWorld(scene, count);
}

}  // namespace qb
