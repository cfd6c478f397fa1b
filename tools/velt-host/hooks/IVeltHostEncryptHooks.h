#pragma once

// End-to-end encryption: the manager's state (ids and store records, never
// secrets), its windows, the user's hand on a window and its list, and the
// backup-key panel, whose state holds lengths, never a character of the key.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Result.h"

struct VeltHostEncryptStored {
  std::int64_t seqno = 0;
  std::vector<std::string> deviceIds;
  bool isInSetting = false;
};

struct VeltHostEncryptState {
  std::int32_t bundleLoadStatus = 0;
  bool isIniting = false, isInitSuccess = false, shouldInitAfterDownload = false;
  std::int32_t initReason = 0, initFlag = 0;
  bool hasSink = false, voicemail = false;
  std::map<std::string, std::string> requestIds;  // by name, the ones set
  std::map<std::string, VeltHostEncryptStored> store;
};

// A window: shown or not, its type and the host it is on; an escrow window's
// prompt command.
struct VeltHostEncryptWindowEntry {
  bool shown = false;
  int type = 0;
  std::string host;
  std::optional<std::uint64_t> command;
};

struct VeltHostEncryptWindows {
  std::optional<VeltHostEncryptWindowEntry> detail, setting, escrow;
};

enum class VeltHostEncryptWindow { Settings, Main, Escrow, Outline };
enum class VeltHostEncryptBarButton { Cancel, Enter, Add, Save };
enum class VeltHostEncryptSlot { Empty, KeyPanel, MoreInfoPanel, Alert, Other };

struct VeltHostEncryptButton {
  std::string title;
  bool enabled = false, loading = false;
};

struct VeltHostEncryptMoreInfoRow {
  std::string title, desc;
  double height = 0;
};

struct VeltHostEncryptMoreInfo {
  bool headerShown = false;
  std::string headerTitle, headerText;
  bool addKey = false;
  std::vector<VeltHostEncryptMoreInfoRow> rows;
};

struct VeltHostEncryptWindowState {
  bool shown = false;
  int type = 0;
  std::string title, text;
  std::vector<VeltHostEncryptButton> buttons;
  VeltHostEncryptSlot slot = VeltHostEncryptSlot::Empty;
  std::optional<std::string> alert;
  std::optional<VeltHostEncryptMoreInfo> moreInfo;
  std::vector<std::string> toasts;
};

struct VeltHostEncryptRow {
  long row = 0;
  bool highlighted = false;
  bool isGroup = false;
  std::string group;
  bool open = false;
  std::string title, description;
  bool hasCheckBox = false, checkBoxShown = false, ticked = false, checkBoxEnabled = false;
  bool hasCell = false;
  double iconOffset = 0;
  bool struck = false, warning = false, focusBorder = false;
};

struct VeltHostEncryptOutline {
  std::vector<VeltHostEncryptRow> rows;
  std::optional<std::vector<std::string>> unticked;
  double height = 0;
};

struct VeltHostKeyPanelButton {
  std::string title;
  bool shown = false, enabled = false;
};

struct VeltHostKeyPanelState {
  bool open = false;
  bool inputMode = false;
  std::string title, text;
  VeltHostKeyPanelButton cancel, confirm, copy;
  bool confirmLoading = false;
  std::vector<std::size_t> groups;  // lengths
  long focus = 0;                   // from 1; 0 for none
  bool complete = false, making = false;
  std::optional<std::size_t> pasteboard;  // a length
};

class IVeltHostEncryptHooks : public VeltHostHookArea {
 public:
  using WindowAnswer = velt_testing::Result<VeltHostEncryptWindowState>;
  using OutlineAnswer = velt_testing::Result<VeltHostEncryptOutline>;
  using KeyPanelAnswer = velt_testing::Result<VeltHostKeyPanelState>;
  // nullopt: the topmost shown window.
  using Target = std::optional<VeltHostEncryptWindow>;

  virtual VeltHostEncryptState state() = 0;
  virtual VeltHostEncryptWindows windows() = 0;

  // The list for the service's identity in a window of the hooks' own;
  // nullopt while the identity is still on its way from the service.
  virtual std::optional<OutlineAnswer> showOutline(long type) = 0;
  // On the topmost window's list. Rows from 0; a key nullopt names none.
  virtual OutlineAnswer clickOutlineRow(long row) = 0;
  virtual OutlineAnswer tickOutlineRow(long row) = 0;
  virtual OutlineAnswer outlineKey(std::optional<std::uint16_t> code) = 0;

  // The My Account page opens its encryption window over the Settings window.
  virtual WindowAnswer openSettings() = 0;
  virtual velt_testing::Result<std::string> windowTree(Target window) = 0;
  virtual WindowAnswer windowState(Target window) = 0;
  // The rest act on the topmost window. nullopt: a word that names no button.
  virtual WindowAnswer press(std::optional<VeltHostEncryptBarButton> button) = 0;
  virtual WindowAnswer moreInfo(long row) = 0;
  virtual WindowAnswer addKey() = 0;
  virtual WindowAnswer done() = 0;
  virtual WindowAnswer escape() = 0;
  virtual WindowAnswer answerAlert(const std::string& title) = 0;

  // The panel alone over the main application's window, to input a key or
  // show a new one.
  virtual KeyPanelAnswer openKeyPanel(bool input) = 0;
  virtual KeyPanelAnswer keyGenerated(const std::string& key) = 0;
  // Groups from 1.
  virtual KeyPanelAnswer typeKey(long group, const std::string& text) = 0;
  virtual KeyPanelAnswer pasteKey(long group, const std::string& text) = 0;
  virtual KeyPanelAnswer copyKey() = 0;
  virtual KeyPanelAnswer confirmKey() = 0;
  virtual KeyPanelAnswer cancelKey() = 0;
  virtual VeltHostKeyPanelState keyPanel() = 0;
};
