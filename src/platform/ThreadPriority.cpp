// Helper threads doing work nobody waits for run at the lowest priority, so the game's own threads
// and the graphics driver's get the processors first.
#include "platform/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>

#include "platform/Log.h"

namespace qb {

void LowerThisThreadsPriority() {
#if defined(SCHED_IDLE) && !defined(QB_SINGLE_THREADED)
    const sched_param param{};
    if (const int error = pthread_setschedparam(pthread_self(), SCHED_IDLE, &param); error != 0) {
        Log::Warning("A background thread keeps its priority (error ", error, ").");
    }
#endif
}

}  // namespace qb
