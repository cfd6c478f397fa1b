#pragma once

namespace Bsk {
// The kind of this process: 1 the main application, any other value a
// meeting (child) process.
int GetProcessType();
}  // namespace Bsk

namespace plover_controls {
inline constexpr int kMainProcessType = 1;
inline constexpr int kMeetingProcessType = 2;
// Simulated host: what GetProcessType answers (1 at start).
void setProcessType(int type);
}  // namespace plover_controls
