#pragma once

// What the My Account page's test APIs read, in standard types only: the
// hooks answer velt-host these records as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testing/Frame.h"

namespace velt_testing {

// What a named view shows: an empty text, tip or label is none; next and
// previous are its key-view links when it has them.
struct AccountViewText {
  std::string name;
  bool hidden = false;
  bool disabled = false;
  std::string text;
  std::string tip;
  std::string label;
  std::optional<std::string> next;
  std::optional<std::string> previous;
  std::vector<std::string> constraints;
};

struct AccountPopover {
  bool visible = false;
  std::string text;
};

struct AccountButton {
  bool enabled = false;
  bool hidden = false;
  std::string tip;
  std::string label;
};

// A session's card: the lines it shows, in order.
struct AccountCard {
  std::int64_t row = 0;
  double height = 0;
  std::string icon;
  std::vector<std::string> lines;
  std::string tip;
  AccountButton signOut;
};

struct AccountSessions {
  std::vector<AccountCard> cards;
  bool signOutAllHidden = false;
  bool signOutAllEnabled = false;
  // The list shows the encryption button itself.
  bool encryptButton = false;
  bool keyMonitor = false;
  // The card whose sign-out button has the keyboard, or -1.
  std::int64_t focus = -1;
  bool scroller = false;
};

struct AccountOlderRow {
  std::int64_t row = 0;
  std::string icon, type, name, presence, status, help;
  bool enabled = false;
  bool hidden = false;
};

struct AccountOlder {
  std::vector<AccountOlderRow> rows;
  bool signOutAllEnabled = false;
};

struct AccountEntrance {
  bool line = false;
  Frame frame;
};

struct AccountConfirmation {
  std::string message;
  std::vector<std::string> buttons;
};

struct SmartRecognitionAlert {
  std::string title;
  std::string information;
  std::vector<std::string> buttons;
  std::string label;
};

struct VoicePrintDialog {
  std::uint64_t state = 0;
  std::string label;
};

struct RecognitionPage {
  std::string url;
  bool ready = false;
  bool loading = false;
  double width = 0;
  double height = 0;
};

struct SmartRecognitionFlags {
  bool voicePrint = false;
  bool reuseSmartVoice = false;
  bool createNewVoiceReuse = false;
};

}  // namespace velt_testing
