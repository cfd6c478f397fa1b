#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dunlin_controls {
// Installs (or removes) the recording environment as vui::gEnvironment.
void setEnvironmentPresent(bool present);
// The view names ScrollToTop was called with, in order.
std::vector<std::string> scrolledToTop();
// The ids FocusToView was called with, in order.
std::vector<std::string> focusedViews();
struct ScrollRequest {
  std::string scrollView;
  std::string viewId;
  bool highlighted;  // the effect was vui::highlightBackground
  bool operator==(const ScrollRequest&) const = default;
};
std::vector<ScrollRequest> scrollRequests();
// The view ids vui::highlightBackground was applied to, in order.
std::vector<std::string> highlightedViews();
// Engine view types that host views were built from (built: whether a node came out).
struct HostViewBuild {
  int viewType;
  bool built;
  bool operator==(const HostViewBuild&) const = default;
};
std::vector<HostViewBuild> hostViewBuilds();
void recordHostView(int viewType, bool built);
void clearRecords();
// How many vui::State writes ran off the main thread; the test fixture fails
// a case that made any.
std::size_t offMainThreadStateWrites();
void clearOffMainThreadStateWrites();
// The environment present and no records, as at start.
void reset();
}  // namespace dunlin_controls
