// Small files the game keeps beside the save: read only when they are plain files of a sensible size,
// replaced whole so a crash or a power cut leaves the old contents or the new, never a mix or nothing,
// and moved aside when they cannot be read, so nothing the player owns is overwritten.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class DiskFile {
public:
    /// What reading a file found.
    struct Read {
        enum class Outcome { Bytes, Missing, Refused };
        Outcome outcome = Outcome::Missing;
        std::string bytes;
        /// Why a file that is there was not read, as "it is a folder".
        std::string problem;
    };

    /// The file's bytes when it is a regular file (a link to one counts) of at most `maxBytes`. Anything
    /// else there (a folder, a FIFO, a device, a socket, a bigger file) is refused without being opened
    /// for long, so reading never blocks.
    static Read ReadRegular(const std::filesystem::path& file, std::size_t maxBytes);

    /// Writes `bytes` to a new file in the same folder, syncs it to the disk, renames it over `file` and
    /// syncs the folder. A link at `file` is replaced, never followed. False, with the reason in
    /// `whyNot`, when any step fails; `file` is then as it was.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes,
                        std::string* whyNot = nullptr);

    /// Renames whatever is at `file` to the first free "<name>.corrupt-<local time>[-<n>]" beside it;
    /// the new path, or nullopt with the reason in `whyNot`.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                          std::string* whyNot = nullptr);
    /// "<name>.corrupt-<local time>" for `file`, the stem of every name KeepAside gives.
    static std::filesystem::path AsideStem(const std::filesystem::path& file);
};

}  // namespace qb
