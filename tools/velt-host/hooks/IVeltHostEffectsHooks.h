#pragma once

// The effects manager of the process velt-host plays: its stand-alone
// Background & Effects window, its pages and answers, the Backgrounds
// grid, and what the user, the host and the in-meeting apps ask of it.
// Every call is refused with "no effects manager" before the module made one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Frame.h"
#include "testing/Result.h"

enum class VeltHostEffectsWindowAction { None, Show, Close, Backgrounds, Filters, Avatar, Effects };

// A page the manager keeps; each section's flag is whether it is enabled.
struct VeltHostEffectsPage {
  std::int64_t scene = 0;
  bool onScreen = false;
  std::int32_t tab = 0;
  std::int64_t strip = 0;
  int reloads = 0;
  int previewUpdates = 0;
  std::vector<bool> sectionsEnabled;
};

struct VeltHostEffectsWindow {
  bool visible = false;
  velt_testing::Frame frame;
  std::string title, closeButton;
  long level = 0;
  unsigned collectionBehavior = 0;
  std::optional<VeltHostEffectsPage> page;
};

// A query's answer: none, a flag, a count or a size.
using VeltHostEffectsAnswer = std::variant<std::monostate, bool, std::int64_t, double>;

struct VeltHostEffectsState {
  std::string manager;
  std::vector<VeltHostEffectsPage> pages;
  // By the query's name.
  std::map<std::string, VeltHostEffectsAnswer> answers;
};

struct VeltHostCameraStart {
  bool renderView = false;
  std::vector<VeltHostEffectsPage> pages;
};

// A tile of the Backgrounds grid: kind none, blur, image, video, add,
// create (or "?").
struct VeltHostBackgroundTile {
  std::string kind, name, guid, path;
  bool selected = false, disabled = false, deletable = false, downloading = false, downloadFailed = false;
  std::string disableTip, descriptionTip;
};

class IVeltHostEffectsHooks : public VeltHostHookArea {
 public:
  template <class T = void>
  using Result = velt_testing::Result<T>;

  // Acts as the manager's show and close calls do (None: nothing; a tab is
  // chosen later, on the main queue), then answers its window, nullopt for none.
  virtual Result<std::optional<VeltHostEffectsWindow>> window(VeltHostEffectsWindowAction action) = 0;
  virtual Result<VeltHostEffectsState> state() = 0;
  // The host's camera start on the bound render view.
  virtual Result<VeltHostCameraStart> cameraStarted(std::int32_t runType, const std::string& device) = 0;
  virtual Result<std::vector<VeltHostBackgroundTile>> backgrounds() = 0;
  // As the tile's delete button; answers whether it went.
  virtual Result<bool> deleteBackground(const std::string& name) = 0;
  // The host's background requests.
  virtual Result<> removeBackground() = 0;
  virtual Result<> blurBackground() = 0;
  virtual Result<> selectLastBackground() = 0;
  // Answers whether it was selected.
  virtual Result<bool> selectBackground(const std::string& guid) = 0;
  // For an in-meeting app's event, which is answered to the app.
  virtual Result<> selectBackground(const std::string& guid, const std::string& eventID) = 0;
  // An in-meeting app hands in a file.
  virtual Result<> appBackground(const std::string& path, const std::string& name, const std::string& eventID) = 0;
  // The end of a background original's download.
  virtual Result<> downloadResult(const std::string& path, std::int64_t result) = 0;
};
