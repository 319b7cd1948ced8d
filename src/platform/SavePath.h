// Where the game keeps its save file on a desktop.
#pragma once

#include <filesystem>

namespace qb {

/// $XDG_DATA_HOME/quillby2/save.db, or $HOME/.local/share/quillby2/save.db when XDG_DATA_HOME is unset,
/// empty or relative; quillby2/save.db under the working folder when neither is usable.
/// The folder may not exist yet: the store creates it when it opens the file.
std::filesystem::path DefaultSavePath();

}  // namespace qb
