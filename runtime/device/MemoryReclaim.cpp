#include "runtime/device/MemoryReclaim.h"

#include <cstdlib> // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runtime::device {

namespace {

int& requestCount()
{
    static int count = 0;
    return count;
}

} // namespace

void MemoryReclaim::request()
{
    ++requestCount();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

int MemoryReclaim::requests()
{
    return requestCount();
}

void MemoryReclaim::clearHistory()
{
    requestCount() = 0;
}

} // namespace runtime::device
