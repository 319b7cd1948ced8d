// The layout of the save store: every global key, the per-pet and per-item suffixes, and the helpers
// that form the composed keys. Every component reads and writes the store through these names.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qb::SaveKeys {

// --- global keys ---
inline constexpr std::string_view kCoins = "Coins";                    ///< int, the balance 0..99999
inline constexpr std::string_view kHighScore = "HighScore";            ///< int, best run score
inline constexpr std::string_view kCurrentArea = "CurrentArea";        ///< string, kHouse or kBackyard
inline constexpr std::string_view kStartingCharacter = "StartingCharacter";  ///< flag: a starting pet was chosen
inline constexpr std::string_view kDoneWithAgreement = "DoneWithAgreement";  ///< flag: the policy was accepted
inline constexpr std::string_view kLastDate = "LastDate";              ///< string, date of the last launch
inline constexpr std::string_view kDailyAdsCountForCoins = "DailyAdsCountForCoins";  ///< int, coin videos today
inline constexpr std::string_view kDailyRewardDone = "DailyReward_Done";            ///< flag
inline constexpr std::string_view kBackyardInstructionsDone = "BackyardInstructions_Done";  ///< flag
/// flag: the first run's lessons, the stomp and the spin, were shown
inline constexpr std::string_view kRunLessonsDone = "RunLessons_Done";
inline constexpr std::string_view kQuillbyCrossPromotionDone = "QuillbyCrossPromotion_Done";  ///< flag
inline constexpr std::string_view kRateDone = "Rate_Done";             ///< flag
inline constexpr std::string_view kAlreadyDidIAP = "AlreadyDidIAP";    ///< flag; survives delete-all
/// string, JSON: a coin pack credit under way (its transaction, product and the balance it leads to);
/// survives delete-all
inline constexpr std::string_view kPendingPackCredit = "PendingPackCredit";
/// string, JSON list: the store transactions last credited, so none is credited twice; survives delete-all
inline constexpr std::string_view kCreditedTransactions = "CreditedTransactions";
inline constexpr std::string_view kPlayerSignedOut = "PlayerSignedOut";      ///< flag
inline constexpr std::string_view kInitialSignInDone = "InitialSignInDone";  ///< flag
inline constexpr std::string_view kMusic = "Music";                    ///< int setting, 1 = on (default)
inline constexpr std::string_view kSfx = "SFX";                        ///< int setting, 1 = on (default)
inline constexpr std::string_view kVibration = "Vibration";            ///< int setting, 1 = on (default)
/// int setting, 1 = on, off when absent: "Reduce motion", no shake, flashes or squash
inline constexpr std::string_view kReduceMotion = "ReduceMotion";
inline constexpr std::string_view kPoopOnHouse = "PoopOnHouse";        ///< int, poops lying in the House
inline constexpr std::string_view kPoopOnBackyard = "PoopOnBackyard";  ///< int, poops lying in the Backyard
inline constexpr std::string_view kGhost = "Ghost";  ///< int setting, 1 = the best run's ghost shows
inline constexpr std::string_view kBestRunGhost = "BestRunGhost";  ///< string, the best run's recording
inline constexpr std::string_view kDailyBest = "DailyBest";  ///< string "YYYY-MM-DD score", today's best

/// Every global key: content names may form none of them.
inline constexpr std::array kGlobalKeys = {
    kCoins,
    kHighScore,
    kCurrentArea,
    kStartingCharacter,
    kDoneWithAgreement,
    kLastDate,
    kDailyAdsCountForCoins,
    kDailyRewardDone,
    kBackyardInstructionsDone,
    kRunLessonsDone,
    kQuillbyCrossPromotionDone,
    kRateDone,
    kAlreadyDidIAP,
    kPlayerSignedOut,
    kInitialSignInDone,
    kMusic,
    kSfx,
    kVibration,
    kReduceMotion,
    kPoopOnHouse,
    kPoopOnBackyard,
    kGhost,
    kBestRunGhost,
    kDailyBest,
    kPendingPackCredit,
    kCreditedTransactions,
};

// --- values of kCurrentArea, also the home's area names ---
inline constexpr std::string_view kHouse = "House";
inline constexpr std::string_view kBackyard = "Backyard";

// --- per-pet suffixes: the pet identifier followed by one of these (the identifier alone: owned) ---
inline constexpr std::string_view kActiveSuffix = "_Active";            ///< flag: placed at home
inline constexpr std::string_view kIsOnBackyardSuffix = "_IsOnBackyard";  ///< flag: lives in the Backyard
inline constexpr std::string_view kGivenNameSuffix = "_GivenName";      ///< string, never part of a key
inline constexpr std::string_view kStatusPointsSuffix = "_StatusPoints";    ///< float mood, up to 1.0
inline constexpr std::string_view kHygienePointsSuffix = "_HygienePoints";  ///< float hygiene, up to 15.0
inline constexpr std::string_view kCharExpSuffix = "_charExp";          ///< int experience
inline constexpr std::string_view kCharLevelSuffix = "_charLevel";      ///< int level 1..5
inline constexpr std::string_view kFavFoodTypeSuffix = "_FavFoodType";  ///< string food type name
/// string, JSON: the pet's album page (how it came, its names, levels, runs), written as they happen
inline constexpr std::string_view kAlbumSuffix = "_Album";
/// string, JSON list, newest first: the photos of its album, each a file of the album folder and a day
inline constexpr std::string_view kAlbumPhotosSuffix = "_AlbumPhotos";
/// Every key a pet forms is its identifier followed by one of these; "" is the identifier alone.
inline constexpr std::array<std::string_view, 11> kPetSuffixes = {
    "", kActiveSuffix, kIsOnBackyardSuffix, kGivenNameSuffix, kStatusPointsSuffix, kHygienePointsSuffix,
    kCharExpSuffix, kCharLevelSuffix, kFavFoodTypeSuffix, kAlbumSuffix, kAlbumPhotosSuffix,
};

// --- per-item suffixes (a food record's name and an achievement's name alone are keys too) ---
inline constexpr std::string_view kSelectedSkinSuffix = "_Selected_Skin";  ///< after a decoration object name
inline constexpr std::string_view kBoughtSuffix = "_Bought";               ///< after a skin image name; flag
inline constexpr std::string_view kUnlockedSuffix = "_Unlocked";           ///< after an achievement name; flag

/// A per-pet key: the pet identifier followed by the suffix. The pet's given name never forms a key.
std::string PetKey(std::string_view petId, std::string_view suffix);
/// Name of the skin selected for the decoration.
std::string SelectedSkinKey(std::string_view decorationName);
/// Presence flag: the skin is owned.
std::string BoughtKey(std::string_view skinName);
/// Presence flag: the achievement was unlocked and handed to the game services.
std::string UnlockedKey(std::string_view achievementName);

enum class Axis { X, Y };
/// World coordinate of the index-th poop lying in the area: "House_Poop_0_X", "Backyard_Poop_12_Y".
std::string PoopPositionKey(std::string_view area, int index, Axis axis);

/// A key the game itself writes: a global key or a poop position key of either area.
bool IsGameKey(std::string_view key);

}  // namespace qb::SaveKeys
