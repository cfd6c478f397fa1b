#pragma once

// What the Audio page's test APIs read, in standard types only: the hooks
// answer velt-host these records as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velt_testing {

struct UnmuteRow {
  std::string id, name;
  bool selected = false;
  bool hover = false;
};

struct UnmuteDialogState {
  std::vector<UnmuteRow> rows;
  std::optional<std::string> noOne;  // none while the label is hidden
  bool removeEnabled = false;
  std::int64_t hoverRow = -1;
};

// The controller's flags the personal-voice panel goes by.
struct AudioFlags {
  bool unified = false;
  bool smartRecognitionOffered = false;
  bool smartRecognitionAgreed = false;
  bool disclaimerAgreed = false;
  bool firstTimeUse = false;
  bool inMeeting = false;
};

// A text of an alert, its font ("bold 13 pt", "typography 2") and colour
// (its token, else the resolved value).
struct AlertText {
  std::string text, font, color;
};

enum class AlertPlace { SettingsWindow, SettingsWindowDialog, OwnCentred };

struct AudioAlertState {
  std::optional<AlertText> message, information;
  std::vector<std::string> buttons;
  AlertPlace on = AlertPlace::OwnCentred;
};

enum class AudioDialogKind { None, InputChannels, VoicePrint };
enum class AudioDialogPlace { FloatingPanel, SettingsWindow };

// Which of the page's dialogs is up and where, and the alert's message.
struct AudioDialogsShown {
  bool isVoicePrint = false;
  AudioDialogKind dialog = AudioDialogKind::None;
  AudioDialogPlace place = AudioDialogPlace::FloatingPanel;
  std::optional<std::string> alert;
};

struct ChannelRow {
  std::string title;
  bool ticked = false;
};

struct ChannelsDialogState {
  std::string device;
  std::vector<ChannelRow> channels;
  std::string counter, selectAll;
  bool saveEnabled = false;
  std::optional<std::string> banner;  // none while hidden
};

struct VoicePrintTip {
  std::string title, information;
};

struct VoicePrintDialogState {
  std::uint64_t state = 0;
  std::string record;  // the record button's title
  std::optional<VoicePrintTip> tip;
  int meter = 0;
};

// The voice-print dialog while it shows, else the input-channel dialog.
using AudioDialogState = std::variant<ChannelsDialogState, VoicePrintDialogState>;

// A device the Audio page offers through the settings service.
struct AudioDevice {
  std::string id, name;
  bool sameAsSystem = false;
  bool selected = false;
};

// The service's scene-1 defaults; none where its config is missing.
struct AudioSelections {
  std::optional<std::string> microphone, speaker, camera;
};

// What a scene-1 listener heard since the last look, and the page's microphone.
struct AudioHeard {
  std::vector<std::string> heard;
  std::optional<std::string> microphone;
  bool defaultMicDeviceNotExisted = false;
};

}  // namespace velt_testing
