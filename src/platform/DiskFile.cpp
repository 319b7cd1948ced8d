/*
 * Reads a size-limited regular file whole, replaces a file's contents in one step, and moves a
 * file aside under a timestamped name. Each operation works through raw descriptors held by a
 * scope guard and turns errno into a short phrase for the caller. Replacing and moving aside both
 * end in a rename followed by a sync of the containing folder. No state is kept between calls.
 */
#include "platform/DiskFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

namespace qb {
namespace {

std::string SystemError(int error) {
    return std::strerror(error);
}

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

/// Closes the descriptor at the end of the scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // The descriptor is -1 after a failed open or after Close, so nothing is closed twice; a
    // second close could hit a number the process has since reused.
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now; false when closing reports an error (a write the disk refused late).
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// One write may take fewer bytes than asked: if 4 of 10 are accepted, the next pass offers the
// remaining 6. On false, errno still holds the write's error for the caller's message.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A bare file name has an empty parent path, which cannot be opened, so the current folder stands
// in.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// The stamp changes once a second, so two calls within a second give the same text; KeepAside adds
// a number when names collide.
std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

}  // namespace

DiskFile::Read DiskFile::ReadRegular(const std::filesystem::path& file, std::size_t maxBytes) {
    Read read;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return read;
        read.outcome = Read::Outcome::Refused;
        read.problem = errno == EISDIR ? "it is a folder" : "it cannot be opened: " + SystemError(errno);
        return read;
    }
    // Set ahead, so each early return below needs only a problem text; it becomes Bytes once the
    // whole file is in.
    read.outcome = Read::Outcome::Refused;
    struct stat status {};
    // Examines the open descriptor, not the path, so the file checked is the one read even if the
    // name is given to another meanwhile.
    if (::fstat(fd.get(), &status) != 0) {
        read.problem = "it cannot be examined: " + SystemError(errno);
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.problem = "it is " + std::string(KindOf(status.st_mode));
        return read;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        read.problem = "it holds " + std::to_string(status.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " it may";
        return read;
    }
    // The extra byte tells a full file from one that grew after the size check: with a limit of
    // 100, 100 bytes followed by end of file pass, while a 101st is refused.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            read.problem = "it cannot be read: " + SystemError(errno);
            return read;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) {
        read.problem = "it grew past the " + std::to_string(maxBytes) + " bytes it may hold";
        return read;
    }
    bytes.resize(filled);
    read.outcome = Read::Outcome::Bytes;
    read.bytes = std::move(bytes);
    return read;
}

bool DiskFile::Replace(const std::filesystem::path& file, std::string_view bytes, std::string* whyNot) {
    const auto fail = [&](std::string reason) {
        if (whyNot) *whyNot = std::move(reason);
        return false;
    };
    // Made in the same folder because rename cannot cross file systems. mkstemp writes the chosen
    // name over the X's, so `temporary` then holds the real path.
    std::string temporary = file.string() + ".new-XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) return fail("a new file beside it cannot be made: " + SystemError(errno));
    // The reason is already built when this runs, so an errno changed by unlink cannot alter the
    // message.
    const auto failAndRemove = [&](std::string reason) {
        ::unlink(temporary.c_str());
        return fail(std::move(reason));
    };
    // mkstemp makes the file readable by its owner only; these files are as private as the save.
    if (!WriteAll(fd.get(), bytes)) return failAndRemove("it cannot be written: " + SystemError(errno));
    // Must come before the rename, or a crash could leave the final name on contents that never
    // reached the disk.
    if (::fsync(fd.get()) != 0)
        return failAndRemove("it cannot be synced to the disk: " + SystemError(errno));
    if (!fd.Close()) return failAndRemove("it cannot be written: " + SystemError(errno));
    // rename replaces a link at `file` itself, never what the link points to.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        return failAndRemove("it cannot be replaced: " + SystemError(errno));
    }
    // The rename is only on the disk once the folder is; a failure here still leaves one whole file.
    SyncFolder(FolderOf(file));
    return true;
}

std::filesystem::path DiskFile::AsideStem(const std::filesystem::path& file) {
    std::filesystem::path stem = file;
    stem += ".corrupt-" + LocalTimeStamp();
    return stem;
}

std::optional<std::filesystem::path> DiskFile::KeepAside(const std::filesystem::path& file,
                                                         std::string* whyNot) {
    const std::filesystem::path stem = AsideStem(file);
    std::filesystem::path aside = stem;
    std::error_code error;
    // Tries the stem, then "-2", "-3" and so on, since rename would overwrite an existing file.
    // symlink_status does not follow links, so a dangling link also counts as taken.
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++copy) {
        aside = stem;
        aside += "-" + std::to_string(copy);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        if (whyNot) *whyNot = SystemError(errno);
        return std::nullopt;
    }
    SyncFolder(FolderOf(file));
    return aside;
}

}  // namespace qb
