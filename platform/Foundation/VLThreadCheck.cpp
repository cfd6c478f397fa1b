/*
 * Returns quietly on the main thread; elsewhere it names the entry on stderr and aborts.
 */
#include "Foundation/VLThreadCheck.h"

#include <cstdio>
#include <cstdlib>

#include "Foundation/NSRunLoop.h"

void VLCheckMainThread(const char* entry) {
  if (NSThread::isMainThread()) return;
  std::fprintf(stderr, "%s: called off the main thread\n", entry ? entry : "?");
  std::abort();
}
