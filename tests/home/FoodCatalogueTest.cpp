// The food catalogue file and its errors, the foods' art, and the food object a template drops:
// what pets sense of it and how it leaves when a run starts.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "home/Food.h"
#include "home/FoodArt.h"
#include "home/FoodDataManager.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/MemoryStore.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/box2d/Box2dPhysics.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

// Checks how food records travel from JSON text to objects in a scene. The first group parses
// catalogues, both the shipped one and short ones written in the tests, and compares fields and
// exact error messages. The next paints each look and examines its pixels. The last instantiates a
// record's template in a small scene with real physics, steps frames by hand and watches tags,
// triggers and game states. This path is handed to the parser with text from memory; it appears in
// the expected messages and is not opened here.
constexpr const char* kFile = "content/foods.json";

// Catches ContentError alone, so any other exception escapes and fails the test. A read that
// succeeds gives "no error", which matches none of the expected messages.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

// Takes the records as comma-separated JSON objects and adds the surrounding "foods" array, so a
// test spells out just the records it is about.
std::vector<FoodData> Read(const std::string& foods) {
    return FoodDataManager::ReadCatalogue(ContentFile::Parse(kFile, R"({"foods": [)" + foods + "]}"));
}

TEST(FoodCatalogue, TheShippedCatalogueOffersEveryTypeWithItsArt) {
    const ContentFile file = ContentFile::Load(ContentPaths{QB_CONTENT_DIR}, FoodDataManager::kCatalogueFile);
    const std::vector<FoodData> foods = FoodDataManager::ReadCatalogue(file);
    SpriteLibrary sprites;
    FoodArt::RegisterAll(sprites);
    // A set drops repeats, so its size reaches the number of type names when each type has at
    // least one food.
    std::set<Food::FoodType> types;
    for (const FoodData& food : foods) {
        types.insert(food.type);
        EXPECT_GE(food.price, 0) << food.name;
        EXPECT_TRUE(food.food) << food.name << " has no object to drop";
        // Both the dropped sprite and the menu icon must resolve to a picture with pixels; a
        // misspelt name would show up here.
        for (const std::string& sprite : {food.sprite, food.icon}) {
            EXPECT_FALSE(sprites.Image(sprites.Find(sprite)).empty()) << food.name << ": " << sprite;
        }
    }
    EXPECT_EQ(types.size(), Food::kTypeNames.size()) << "every food type is on sale";
}

TEST(FoodCatalogue, ARecordReadsItsFieldsAndTheDefaultMoodGain) {
    // The first record leaves out moodIncrease to get the default, and the second gives 0.25 and a
    // price of 0, the lowest allowed. A single look yields two sprite names: "fish" becomes
    // "food/fish" and "food/icon/fish".
    const std::vector<FoodData> foods =
        Read(R"({"name": "Sardine", "type": "Seafood", "price": 12, "look": "fish"},
        {"name": "Tart", "type": "Pastry", "price": 0, "moodIncrease": 0.25, "look": "cupcake"})");
    ASSERT_EQ(foods.size(), 2u);
    EXPECT_EQ(foods[0].name, "Sardine");
    EXPECT_EQ(foods[0].type, Food::FoodType::Seafood);
    EXPECT_EQ(foods[0].price, 12);
    EXPECT_FLOAT_EQ(foods[0].moodIncrease, Food::kDefaultMoodIncrease);
    EXPECT_EQ(foods[0].sprite, "food/fish");
    EXPECT_EQ(foods[0].icon, "food/icon/fish");
    EXPECT_EQ(foods[0].foodAmount, 0);
    EXPECT_FLOAT_EQ(foods[1].moodIncrease, 0.25f);
    EXPECT_EQ(foods[1].price, 0);
}

TEST(FoodCatalogue, ABadCatalogueNamesTheFileAndTheField) {
    const std::string good = R"({"name": "Pear", "type": "Fruit", "price": 5, "look": "apple"})";
    struct Case {
        std::string foods;
        std::string message;
    };
    // Each message gives the file, the path to the field and the complaint. Records count from 0,
    // so putting the good one first moves the fault to foods[1] and shows that the index follows
    // the record. The duplicate is reported at the second "Pear", not the first.
    const Case cases[] = {
        {good + R"(, {"type": "Fruit", "price": 5, "look": "apple"})",
         "content/foods.json: foods[1].name: is missing"},
        {R"({"name": "", "type": "Fruit", "price": 5, "look": "apple"})",
         "content/foods.json: foods[0].name: expected a text that is not empty"},
        {good + ", " + good, "content/foods.json: foods[1].name: \"Pear\" is listed twice"},
        {R"({"name": "Pie", "type": "Dessert", "price": 5, "look": "apple"})",
         "content/foods.json: foods[0].type: expected one of \"Meat\", \"Seafood\", \"Pastry\", "
         "\"Vegetable\", "
         "\"Fruit\""},
        {R"({"name": "Pie", "type": "Pastry", "price": -1, "look": "apple"})",
         "content/foods.json: foods[0].price: expected a whole number of coins, 0 or more"},
        {R"({"name": "Pie", "type": "Pastry", "price": 2.5, "look": "apple"})",
         "content/foods.json: foods[0].price: expected a whole number from -2147483648 to 2147483647"},
        {R"({"name": "Pie", "type": "Pastry", "price": 5, "moodIncrease": 1.5, "look": "apple"})",
         "content/foods.json: foods[0].moodIncrease: expected a number from 0 to 1"},
        {R"({"name": "Pie", "type": "Pastry", "price": 5, "look": "pie"})",
         "content/foods.json: foods[0].look: expected one of \"drumstick\", \"fish\", \"shrimp\", "
         "\"croissant\", "
         "\"cupcake\", \"carrot\", \"broccoli\", \"apple\", \"strawberry\""},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { Read(c.foods); }), c.message) << c.foods;
    // Calls ReadCatalogue directly, because Read would add the correct "foods" key and hide the
    // missing one.
    EXPECT_EQ(ErrorOf([] { FoodDataManager::ReadCatalogue(ContentFile::Parse(kFile, R"({"food": []})")); }),
              "content/foods.json: foods: is missing");
}

TEST(FoodCatalogue, TypeNamesAndLookNamesGoBothWays) {
    for (std::size_t index = 0; index < Food::kTypeNames.size(); ++index) {
        // The cast relies on the enum's values running from 0 in the same order as kTypeNames.
        const auto type = static_cast<Food::FoodType>(index);
        EXPECT_EQ(Food::TypeFromName(Food::TypeName(type)), type);
    }
    EXPECT_EQ(Food::TypeName(Food::FoodType::Vegetable), "Vegetable");
    EXPECT_EQ(Food::TypeFromName("meat"), std::nullopt) << "pets compare the names exactly";
    for (FoodArt::Look look : FoodArt::kAll) EXPECT_EQ(FoodArt::FromName(FoodArt::Name(look)), look);
}

TEST(FoodArt, EveryLookIsPaintedOnItsOwnWithinTheImage) {
    constexpr int kSize = 64;
    std::set<std::uint32_t> hashes;
    for (FoodArt::Look look : FoodArt::kAll) {
        SCOPED_TRACE(std::string(FoodArt::Name(look)));
        const PixelImage image = FoodArt::Draw(look, kSize);
        // Drawing twice and comparing shows that the result depends on the look and the size
        // alone.
        EXPECT_EQ(image, FoodArt::Draw(look, kSize)) << "the same pixels on every call";
        hashes.insert(image.Hash());
        int covered = 0;
        for (int y = 0; y < kSize; ++y) {
            // Counts pixels that are more than half opaque, so faint edges do not add to the
            // covered area.
            for (int x = 0; x < kSize; ++x) covered += image.At(x, y).a > 128 ? 1 : 0;
        }
        // 64 * 64 / 5 is 819 in whole numbers, so at least 820 pixels must be covered.
        EXPECT_GT(covered, kSize * kSize / 5) << "a food fills a good part of its picture";
        for (const auto& [x, y] : {std::pair{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize - 1, kSize - 1}}) {
            EXPECT_EQ(image.At(x, y).a, 0) << "corner " << x << "," << y;
        }
    }
    // The set holds one hash per distinct picture; two looks with the same pixels would make it
    // smaller than the list of looks.
    EXPECT_EQ(hashes.size(), std::size(FoodArt::kAll)) << "no two foods look the same";
    EXPECT_TRUE(FoodArt::Draw(FoodArt::Look::Apple, 0).empty());
}

// The scene is declared last and is therefore destroyed first, while the store, sprites and
// physics that the services point to still exist.
struct DroppedFoodFixture : ::testing::Test {
    MemoryStore store;
    SpriteLibrary sprites;
    Box2dPhysics physics;
    Services services;
    std::unique_ptr<Scene> scene;

    // The services are filled in and the art is registered before the scene is made from them.
    DroppedFoodFixture() {
        services.store = &store;
        services.sprites = &sprites;
        services.physics = &physics;
        FoodArt::RegisterAll(sprites);
        scene = std::make_unique<Scene>(services);
    }
    // One frame is a Tick of fixed length followed by FinishFrame, so the tests do not depend on
    // real time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(GameTime::kFrameSeconds);
            scene->FinishFrame();
        }
    }
    // Returns a copy, since the vector that Read returns ends with this statement.
    FoodData Record() {
        return Read(
                   R"({"name": "Sardine", "type": "Seafood", "price": 12, "moodIncrease": 0.3, "look": "fish"})")
            .front();
    }
};

TEST_F(DroppedFoodFixture, TheTemplateBuildsATaggedTriggerFoodThatKnowsItsTypeAtOnce) {
    const FoodData record = Record();
    GameObject& dropped = scene->Instantiate(record.food);
    EXPECT_EQ(dropped.tag(), "Food");
    const Food* food = dropped.GetComponent<Food>();
    ASSERT_NE(food, nullptr);
    // These checks come before any frame has run, so the type must be set while the template is
    // being built. The check after Frames(1) shows that the first frame leaves it unchanged.
    EXPECT_EQ(food->foodtype, Food::FoodType::Seafood);
    EXPECT_EQ(food->chosenFoodtype, "Seafood") << "known in the frame it is dropped";
    EXPECT_FLOAT_EQ(food->charMoodIncrease, 0.3f);
    const auto* sprite = dropped.GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, sprites.Find("food/fish"));
    const auto* area = dropped.GetComponent<CircleCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isTrigger());
    Frames(1);
    EXPECT_EQ(food->chosenFoodtype, "Seafood");
}

/// Records the trigger areas its object starts to overlap.
class TouchProbe : public Component {
public:
    std::vector<std::string> touchedTags;

protected:
    // Each begin adds an entry, so a food reported twice would show as two tags and fail the exact
    // comparison.
    void OnTriggerBegin(const Contact& contact) override { touchedTags.push_back(contact.other->tag()); }
};

TEST_F(DroppedFoodFixture, PetsSenseTheFoodWhateverTheirBody) {
    struct Case {
        const char* what;
        std::optional<BodyType> body;
    };
    const Case cases[] = {{"no body of its own", std::nullopt},
                          {"a kinematic body", BodyType::Kinematic},
                          {"a floating dynamic body", BodyType::Dynamic}};
    const FoodData record = Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& pet = scene->CreateObject("Pet");
        // Without gravity the dynamic pet stays where it is instead of falling away from the food.
        if (c.body) pet.AddComponent<Rigidbody2D>(RigidbodyDef{.type = *c.body, .gravityScale = 0.0f});
        pet.AddComponent<CircleCollider2D>(0.5f);
        TouchProbe& probe = pet.AddComponent<TouchProbe>();
        GameObject& food = scene->Instantiate(record.food);
        // The food's centre is 0.3 from the origin, within the 0.5 radius of a pet standing there,
        // so the two areas overlap whatever the food's own size.
        food.transform().SetPosition({0.3f, 0.0f});
        Frames(2);
        EXPECT_EQ(probe.touchedTags, (std::vector<std::string>{"Food"}));
        // Both objects go, and a frame passes, before the next case, so its probe cannot touch
        // leftovers.
        scene->Destroy(pet);
        scene->Destroy(food);
        Frames(1);
    }
}

TEST_F(DroppedFoodFixture, FoodOnTheFloorLeavesWhenARunStarts) {
    GameStateManager& flow = scene->CreateObject("GameStateManager").AddComponent<GameStateManager>();
    const FoodData record = Record();
    scene->Instantiate(record.food);
    Frames(1);
    // The food must outlast a frame in each of these states; the change to playMode below then
    // removes it within one frame.
    for (const GameState state : {GameState::titlescreenMode, GameState::roomMode}) {
        flow.gameState = state;
        Frames(1);
        EXPECT_EQ(scene->FindAllWithTag("Food").size(), 1u) << GameStateName(state);
    }
    flow.gameState = GameState::playMode;
    Frames(1);
    EXPECT_TRUE(scene->FindAllWithTag("Food").empty());
}

}  // namespace
}  // namespace qb
