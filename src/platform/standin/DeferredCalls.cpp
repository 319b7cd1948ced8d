/*
 * Swaps the queue out before running it, so a call may Post or Clear without disturbing the loop.
 */
#include "platform/standin/DeferredCalls.h"

namespace qb {

void DeferredCalls::Deliver() {
    std::vector<std::function<void()>> due;
    due.swap(waiting_);
    for (std::function<void()>& call : due) call();
}

}  // namespace qb
