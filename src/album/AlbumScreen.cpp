/*
 * Lays out one pet's album page at a time and turns through the pages of all owned pets. Open
 * takes the list of pets, hides the home's canvases and shows its own; Fill then reads the page
 * through AlbumRecorder and the photos through AlbumPhotos afresh and writes them into the
 * widgets. Close normally goes through GameStateManager, whose main menu event runs Hide. Open
 * refuses to start without a recorder, because Fill uses it unchecked.
 */
#include "album/AlbumScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "album/AlbumPhotoViewer.h"
#include "album/AlbumRecorder.h"
#include "pets/CharacterData.h"
#include "pets/CharacterDataManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
/// A level not reached yet shows faded.
constexpr float kUnreachedAlpha = 0.35f;

void SetText(UiText* text, std::string value) {
    if (text) text->text = std::move(value);
}

// How it came, and on a line of its own, when.
std::string ArrivalLines(const AlbumPage& page) {
    const std::string on = "\non " + AlbumScreen::ShownDay(page.joinedDay);
    switch (page.arrival) {
        case AlbumPage::Arrival::Adopted:
            return "Adopted in the shop" + on;
        case AlbumPage::Arrival::Starter:
            return "Chosen as the first pet" + on;
        case AlbumPage::Arrival::RewardRay:
            return "Won by the reward ray" + on;
        // Leaves the switch for the line below, which shows no day because none is known.
        case AlbumPage::Arrival::BeforeAlbum:
            break;
    }
    return "Joined\n" + std::string(AlbumScreen::kBeforeAlbum);
}

// Only exactly 1 takes the singular: "1 run", but "0 runs".
std::string Counted(std::int32_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string NameLine(const AlbumPage::Name& name) {
    return name.name + "  (" + AlbumScreen::ShownDay(name.day) + ")";
}

}  // namespace

void AlbumScreen::Awake() {
    i = this;
    GameStateManager::OnStartMainMenu.Subscribe([this] { Hide(); });
}

void AlbumScreen::OnDestroy() {
    if (i == this) i = nullptr;
}

// "2027-03-14" becomes "14 Mar 2027". An empty day, or a text that is no date, becomes
// kBeforeAlbum.
std::string AlbumScreen::ShownDay(std::string_view day) {
    const auto date = CalendarDate::Parse(day);
    if (!date) return std::string(kBeforeAlbum);
    // Months count from 1 and the array from 0, so March, month 3, is kMonths[2].
    return std::to_string(date->day) + " " + std::string(kMonths[static_cast<std::size_t>(date->month - 1)]) +
           " " + std::to_string(date->year);
}

// Two short lines: "14 Mar" over "2027", or "before" over "the album".
std::string AlbumScreen::ChipDay(std::string_view day) {
    std::string shown = ShownDay(day);
    const std::size_t lastSpace = shown.rfind(' ');
    // The shown text no longer tells which case it is, so the day is parsed again. A date breaks
    // at its last space, before the year; the words for an unknown day break at their first.
    const std::size_t split = CalendarDate::Parse(day) ? lastSpace : shown.find(' ');
    if (split != std::string::npos) shown[split] = '\n';
    return shown;
}

bool AlbumScreen::IsOpen() const {
    return canvas && canvas->shown();
}

// The pets come in the order of the recorder's catalogue, which is also the order of the pages.
// Without a recorder the list is empty and Open does nothing.
std::vector<std::string> AlbumScreen::OwnedPets() const {
    std::vector<std::string> owned;
    const KeyValueStore& store = *services().store;
    if (const AlbumRecorder* recorder = AlbumRecorder::i) {
        for (const std::string& petId : recorder->petIds) {
            if (store.HasKey(petId)) owned.push_back(petId);
        }
    }
    return owned;
}

void AlbumScreen::OpenFor(std::string_view petId) {
    std::vector<std::string> pets = OwnedPets();
    const auto found = std::find(pets.begin(), pets.end(), petId);
    // A pet that is not owned opens the album on the first page.
    const std::size_t index = found == pets.end() ? 0 : static_cast<std::size_t>(found - pets.begin());
    Open(std::move(pets), index);
}

void AlbumScreen::OpenAll() {
    Open(OwnedPets(), 0);
}

void AlbumScreen::Open(std::vector<std::string> pets, std::size_t index) {
    if (pets.empty() || !AlbumRecorder::i) return;
    pets_ = std::move(pets);
    index_ = index;
    if (GameStateManager* flow = GameStateManager::i) {
        flow->CloseCharacterInfoPanel();
        for (Canvas* under : {flow->mainMenu, flow->popupUi}) {
            if (under) under->SetShown(false);
        }
    }
    if (canvas) canvas->SetShown(true);
    Fill();
}

void AlbumScreen::Turn(int step) {
    if (!IsOpen() || pets_.empty()) return;
    const auto count = static_cast<int>(pets_.size());
    // Adding count before the second remainder keeps the index from going negative: with 5 pets,
    // -1 from index 0 gives 4, and +1 from index 4 gives 0.
    index_ = static_cast<std::size_t>(((static_cast<int>(index_) + step) % count + count) % count);
    Fill();
}

void AlbumScreen::Close() {
    if (!IsOpen()) return;
    // Entering the home hides the screen.
    if (GameStateManager* flow = GameStateManager::i) {
        // Hide is not called here: it runs as the handler of OnStartMainMenu, so the screen closes
        // the same way whoever starts the main menu.
        flow->StartMainMenu();
    } else {
        Hide();
    }
}

void AlbumScreen::Hide() {
    if (canvas) canvas->SetShown(false);
    shownPet_.clear();
}

// Needs a recorder, a non-empty pets_ and index_ inside it. Open sets these up, and Turn and
// Refill do nothing while the screen is closed.
void AlbumScreen::Fill() {
    shownPet_ = pets_[index_];
    const AlbumPage page = AlbumRecorder::i->Page(shownPet_);
    const CharacterDataManager* roster = CharacterDataManager::i;
    const Character* row = roster ? roster->FindRow(shownPet_) : nullptr;
    if (petIcon && row && row->characterData) petIcon->sprite = row->characterData->headIcon;
    // The names run oldest first, so the last is the current one; a page has to hold at least one
    // name.
    SetText(petName, page.names.back().name);
    SetText(arrival, ArrivalLines(page));
    FillNames(page);
    // The food's name comes from the save rather than the page, and it stays hidden until the page
    // has a day for its discovery.
    const std::string food =
        services().store->GetString(SaveKeys::PetKey(shownPet_, SaveKeys::kFavFoodTypeSuffix));
    SetText(favourite, page.favouriteFoundDay.empty() || food.empty()
                           ? std::string(kNotFoundYet)
                           : food + "  (found " + ShownDay(page.favouriteFoundDay) + ")");
    FillLevels(page);
    FillRuns(page);
    FillPhotos();
    const bool several = pets_.size() > 1;
    for (Button* arrow : {previousButton, nextButton}) {
        if (arrow) arrow->gameObject().SetActive(several);
    }
    // The index counts from 0, the page number from 1: index 0 of 3 pets shows "1 / 3".
    SetText(pageNumber, std::to_string(index_ + 1) + " / " + std::to_string(pets_.size()));
}

// The first name, then the latest; a line says how many lie between when they do not all fit.
void AlbumScreen::FillNames(const AlbumPage& page) {
    std::vector<std::string> lines;
    const std::size_t count = page.names.size();
    if (count <= kNameLines) {
        for (const AlbumPage::Name& name : page.names) lines.push_back(NameLine(name));
    } else {
        // Two lines go to the first name and to the count, the rest to the latest names. If
        // kNameLines were 5, 9 names would give the first, "and 5 more names" (9 - 1 - 3) and the
        // last 3. At least two names are always left out here, so the plural fits.
        const std::size_t latest = kNameLines - 2;
        lines.push_back(NameLine(page.names.front()));
        lines.push_back("and " + std::to_string(count - 1 - latest) + " more names");
        for (std::size_t n = count - latest; n < count; ++n) lines.push_back(NameLine(page.names[n]));
    }
    // Lines without a name are written too, as empty text, or names of the pet shown before would
    // stay.
    for (std::size_t n = 0; n < kNameLines; ++n)
        SetText(nameLines[n], n < lines.size() ? lines[n] : std::string());
}

void AlbumScreen::FillLevels(const AlbumPage& page) {
    for (std::size_t n = 0; n < levelChips.size(); ++n) {
        const LevelChip& chip = levelChips[n];
        // The chips stand for consecutive levels, the first of them for kFirstLevel.
        const auto level = static_cast<std::int32_t>(n) + PetStatTables::kFirstLevel;
        // Searched by value, not by position: a pet that came at level 3 has no entry for 1 and 2,
        // so those chips stay faded and without a day.
        const auto reached =
            std::find_if(page.levels.begin(), page.levels.end(),
                         [level](const AlbumPage::Level& each) { return each.level == level; });
        const bool known = reached != page.levels.end();
        SetText(chip.level, "Lv " + std::to_string(level));
        SetText(chip.day, known ? ChipDay(reached->day) : std::string());
        if (auto* image = chip.chip ? chip.chip->GetComponent<UiImage>() : nullptr)
            image->color = Color::White().WithAlpha(known ? 1.0f : kUnreachedAlpha);
        // Only the transparency changes, so the label keeps the colour it had, while the chip's
        // image above is set to white.
        if (chip.level) chip.level->color = chip.level->color.WithAlpha(known ? 1.0f : kUnreachedAlpha);
    }
}

// Builds a line such as "3 runs since the album, best 1200 (14 Mar 2027)". The best may have no
// known day, and ShownDay then puts the words for that in the brackets.
void AlbumScreen::FillRuns(const AlbumPage& page) {
    std::string line = Counted(page.runs, "run", "runs");
    if (page.runsBeforeAlbum) line += " since the album";
    line += page.bestScore ? ", best " + std::to_string(*page.bestScore) + " (" + ShownDay(page.bestDay) + ")"
                           : ", no best yet";
    SetText(runs, line);
    SetText(runGains, Counted(page.coinsEarned, "coin", "coins") + " earned climbing, " +
                          Counted(page.enemiesKnockedOut, "enemy", "enemies") + " knocked out");
}

// Lets the photo viewer bring the page up to date after it changed the stored list; a closed
// screen reads everything again when it opens.
void AlbumScreen::Refill() {
    if (IsOpen()) Fill();
}

// A photo that cannot be shown shows the placeholder this once and leaves the list.
void AlbumScreen::FillPhotos() {
    AlbumPhotos album = AlbumPhotos::Of(services());
    // The loop works on this copy, so removing a photo from the store below does not shift the
    // slots still to be filled. The gap closes at the next fill.
    photos_ = album.List(shownPet_);
    for (std::size_t n = 0; n < photoSlots.size(); ++n) {
        const PhotoSlot& slot = photoSlots[n];
        const bool used = n < photos_.size();
        if (slot.button) slot.button->gameObject().SetActive(used);
        if (!used) continue;
        const AlbumPhotos::Photo& photo = photos_[n];
        SetText(slot.day, ChipDay(photo.day));
        // Only the last slot can carry this mark, and only when photos are left over: 12 photos in
        // 4 slots give "+8".
        SetText(slot.more, n + 1 == photoSlots.size() && photos_.size() > photoSlots.size()
                               ? "+" + std::to_string(photos_.size() - photoSlots.size())
                               : std::string());
        if (!slot.picture) continue;
        // The sprite is named after the slot, not the photo, so each fill replaces the slot's
        // earlier picture instead of adding another. The viewer registers under its own name and
        // leaves these alone.
        slot.picture->sprite = album.Register(photo, services().sprites, "album/photo/" + std::to_string(n));
        if (!slot.picture->sprite) {
            slot.picture->sprite =
                services().sprites ? services().sprites->Find(kMissingPhotoSprite) : SpriteId{};
            album.Remove(shownPet_, photo.file);
        }
    }
    if (noPhotos) noPhotos->gameObject().SetActive(photos_.empty());
}

// The file name is passed rather than the index, because the viewer reads the list again and the
// photo may have another place in it by then.
void AlbumScreen::ViewPhoto(std::size_t index) {
    if (index < photos_.size() && AlbumPhotoViewer::i)
        AlbumPhotoViewer::i->Open(shownPet_, photos_[index].file);
}

void AlbumScreen::Update() {
    if (IsOpen()) FollowSwipe();
}

// A finger that lifts far enough to one side of where it went down turns the page, however quick.
void AlbumScreen::FollowSwipe() {
    const std::vector<Touch>& touches = services().input.Touches();
    // Only the moment the first finger lifts counts, so one swipe turns one page.
    if (touches.empty() || touches.front().phase != TouchPhase::Ended) return;
    const Vec2 moved = touches.front().position - touches.front().startPosition;
    // The move must also be more sideways than up or down, so a vertical drag turns nothing. A
    // finger moving left, with a negative x, brings the next page, and one moving right the page
    // before.
    if (std::abs(moved.x) >= kSwipeDistance && std::abs(moved.x) > std::abs(moved.y))
        Turn(moved.x < 0.0f ? 1 : -1);
}

}  // namespace qb
