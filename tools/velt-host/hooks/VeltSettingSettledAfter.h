#pragma once

// What the tabs hook's callers had: the answer is read first, then what the
// call posted to the main queue runs before it goes back.

#include <utility>

#include "Foundation/NSRunLoop.h"

template <class Answer>
Answer VeltSettingSettledAfter(Answer answer) {
  NSRunLoop::mainRunLoop().runUntilIdle();
  return answer;
}
