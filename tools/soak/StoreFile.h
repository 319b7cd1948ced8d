// The save file read as a fresh launch of the game reads it, through the game's own store.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "SaveInvariants.h"

namespace qb::soak {

/// Every entry of the store in the file; nothing, with `problem`, when the game's store would not open
/// it as it is (a file it would move aside, or one it cannot open at all).
std::optional<StoreContents> ReadStoreFile(const std::filesystem::path& file, std::string& problem);

/// Removes the file and the companions SQLite keeps beside it.
void RemoveStoreFile(const std::filesystem::path& file);
/// Copies the file and its companions, replacing what `to` held.
void CopyStoreFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace qb::soak
