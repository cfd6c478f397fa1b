#pragma once

#include <limits>
#include <memory>

#include "Dispatch/Dispatch.h"

// dispatch_group: counts work that was entered and has not yet left, and lets
// a thread wait for it with a deadline on the main run loop's clock, so a
// virtual clock in a test ends the wait when it passes the deadline.
class DispatchGroup;
using dispatch_group_t = std::shared_ptr<DispatchGroup>;

inline constexpr dispatch_time_t DISPATCH_TIME_FOREVER{std::numeric_limits<TimeDelta::rep>::max()};

dispatch_group_t dispatch_group_create();
void dispatch_group_enter(const dispatch_group_t& group);
void dispatch_group_leave(const dispatch_group_t& group);
// 0 once every entered piece of work has left; non-zero when the deadline
// passed first. A virtual clock cannot move while the main thread waits, so
// there a wait with a deadline only looks.
long dispatch_group_wait(const dispatch_group_t& group, dispatch_time_t timeout);
