#include "platform/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace qb {

std::filesystem::path SaveLock::FileFor(const std::filesystem::path& save) {
    std::filesystem::path file = save;
    file += ".lock";
    return file;
}

SaveLock::SaveLock(const std::filesystem::path& save) {
    std::error_code ignored;
    if (save.has_parent_path()) std::filesystem::create_directories(save.parent_path(), ignored);
    // A link or a FIFO in the lock's place is never followed nor waited on.
    fd_ = ::open(FileFor(save).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::Held;
    } else if (errno == EWOULDBLOCK) {
        outcome_ = Outcome::HeldElsewhere;
    }
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qb
