#pragma once

// In the sanitizer build (VELT_THREAD_CHECKS) an entry documented as main
// thread only checks that it runs on the main thread: a call from another
// thread prints the entry's name and aborts. Other builds compile it away.
#if defined(VELT_THREAD_CHECKS)
#define VL_CHECK_MAIN_THREAD() VLCheckMainThread(__func__)
#else
#define VL_CHECK_MAIN_THREAD() ((void)0)
#endif

void VLCheckMainThread(const char* entry);
