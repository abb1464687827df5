#pragma once

#include <QtGlobal>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Of the sanitizer's runtime, whose header does not come with GCC.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kob::test {

/// The bytes that the process has allocated and not yet freed.
inline qint64 heldMemory()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<qint64>(mallinfo2().uordblks);
#endif
}

} // namespace kob::test
