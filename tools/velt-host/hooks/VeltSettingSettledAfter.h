#pragma once

// What an act answers once the main queue has run what it posted, as the
// host's next look would find it.

#include <utility>

#include "Foundation/NSRunLoop.h"

template <class T>
T VeltSettingSettledAfter(T answer) {
  NSRunLoop::mainRunLoop().runUntilIdle();
  return answer;
}
