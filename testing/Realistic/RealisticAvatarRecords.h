#pragma once

// What the realistic-avatar test APIs read, in standard types only: the
// hooks answer velt-host these records as they are. Files are named by their
// file name alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

// The facade of this process's copy.
struct RAPreviewConfig {
  std::string fileId, file;
};

struct RAFacadeState {
  std::string copy, facade;
  bool enabled = false, deviceSupport = false;
  std::string model;  // downloaded, downloading or missing
  std::int64_t avatars = 0;
  bool limitReached = false;
  std::vector<std::string> ready;  // "type:index"
  std::int64_t garments = 0;
  RAPreviewConfig defaultPreview;
  std::int32_t currentType = 0, currentIndex = 0, currentThird = 0;
  bool virtualCameraInUse = false;
};

struct RAGarment {
  std::string name, thumbnail;
  std::string preview;  // downloaded, downloading or missing
  RAPreviewConfig config;
};

// A saved photo as the service reads it.
struct RAPhotoFile {
  std::string name;
  bool exists = false;
  std::optional<std::string> format, size;  // jpeg|png, "WxH"; when it reads
};

struct RAFlowState {
  std::string className, copy;
  std::uint64_t step = 0;
  std::string title;
  std::int64_t barIndex = 0, barState = -1;
  bool barHidden = false;
  std::string page;
  std::int64_t style = 0;
  std::optional<RAPhotoFile> photo;
  std::int32_t generatedType = 0, generatedIndex = 0;
  std::uint64_t failedFromStep = 0;
  std::vector<std::string> calls;  // the service requests the flow made
};

// One step's page shown alone, and what it reported to the flow's stand-in.
struct RAAlonePage {
  std::uint64_t step = 0;
  std::string className;
  std::vector<std::string> reported;
};

struct RAFlowShown {
  std::optional<RAFlowState> flow;
  std::optional<RAPhotoFile> lastPhoto;  // of the flow last read, once it is gone
  std::optional<RAAlonePage> alone;
};

// What the flow hands a page shown alone.
struct RAHandOver {
  std::optional<std::int64_t> style;
  std::optional<std::string> photoFile;
  std::optional<std::pair<double, double>> photoSize;
  bool uploaded = false;
  std::optional<std::string> text;
};

// Steps 1 and 6.
struct RAChooseCard {
  std::string name;
  bool shown = false, enabled = false, selected = false, veil = false, spinner = false, focused = false;
  std::string label;
  std::int64_t value = -1;
};

struct RAOutfitEntry {
  std::string name;
  bool selected = false, veil = false, caption = false;
  std::string position;
};

struct RAChooseState {
  int step = 0;  // 1 or 6
  std::string copy;
  // Step 1.
  std::vector<RAChooseCard> cards;
  bool descriptionShown = false;
  std::string description;
  bool continueEnabled = false;
  // Step 6.
  std::vector<RAOutfitEntry> entries;
  std::string previewPicture;
  bool previewVeil = false;
  bool createEnabled = false;
};

// Step 2 and its appearance panel.
struct RAMenuItem {
  std::string title;
  bool checked = false, header = false;
};

struct RAPhotoStepState {
  std::string className;
  std::string tip;  // warning or information
  std::string tipText;
  bool take = false, upload = false;
  std::string panel;              // never opened, shown or closed
  std::optional<bool> menuShown;  // none while there is no camera menu
  std::vector<RAMenuItem> menu;
};

struct RAPanelRow {
  std::string title;
  bool enabled = false, help = false;
};

struct RAPanelState {
  bool visible = false;
  double x = 0, y = 0, width = 0, height = 0;
  double panelWidth = 0;
  std::string parent, host;
  std::vector<RAPanelRow> rows;
  std::vector<std::string> focus;
  bool monitor = false;
};

// The panel's content.
struct RAContentRow {
  std::string title;
  bool shown = false, enabled = false, on = false;
};

struct RAContentControl {
  std::string value;  // a slider's value, the mode's label
  bool shown = false, enabled = false;
};

struct RAContentState {
  std::vector<RAContentRow> rows;
  RAContentControl touchUpSlider, lowLightSlider, mode;
};

// Step 5.
struct RAVerifyButton {
  std::string name;
  bool enabled = false;
};

struct RAVerifyState {
  std::string className;
  std::int64_t status = -1;
  std::string statusName;
  bool shown = false;
  std::vector<RAVerifyButton> buttons;
  bool tipHidden = false;
  std::string tipText, tipIcon;
  std::int32_t movement = 0;
  std::vector<std::int32_t> pool;
  bool enabled = false, timeout = false, continuation = false;
};

// The tip and the outfit strip.
struct RATipState {
  std::string className;
  bool hidden = false;
  std::string form, icon, text;
  double x = 0, y = 0, width = 0, height = 0;
  std::vector<std::pair<std::string, double>> asked;
  std::vector<std::string> spoken;
};

struct RAStripEntry {
  std::string name, thumbnail, shown, preview, path;
  bool selected = false;
  double frame = 0;
  bool caption = false, veil = false, spinner = false;
  std::string voiceOver;
};

struct RAStripState {
  std::string copy;
  std::vector<RAStripEntry> entries;
};

}  // namespace velt_testing
