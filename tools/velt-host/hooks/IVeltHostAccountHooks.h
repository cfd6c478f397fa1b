#pragma once

// The My Account tab and page: the smart-recognition flags, the page's views
// and registrations, its lists and enrolment dialogs, and the user's clicks.
// A refusal is the text velt-host prints.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Account/AccountRecords.h"
#include "testing/Result.h"

struct VeltHostAccountFlags {
  // The tab's flag methods by name.
  std::map<std::string, bool> flags;
  bool showVoiceBanner = false;
  bool showVideoBaner = false;
  std::string coachMarkTip;
  bool isCoachMarkAvailable = false;
};

// A named view of the page; a key-view link names "(other)" for a view
// without a name.
using VeltHostAccountView = velt_testing::AccountViewText;

// What a page whose view is loaded shows.
struct VeltHostAccountLayout {
  std::string arrangement;
  double pageHeight = 0;
  bool masked = false;
  velt_testing::AccountPopover popover;
  std::vector<VeltHostAccountView> views;
};

struct VeltHostAccountPresence {
  std::string image;
  std::string accessibility;
  bool hidden = false;
};

struct VeltHostAccountPage {
  bool hasAppeared = false;
  std::int64_t audioStatusTargets = 0;
  std::int64_t meetingTargets = 0;
  std::int64_t messengerUITargets = 0;
  std::int64_t ptSinkTargets = 0;
  std::int64_t deviceListObservers = 0;
  std::optional<VeltHostAccountLayout> layout;
  std::optional<VeltHostAccountPresence> presence;
};

struct VeltHostAccountState {
  bool registered = false;
  bool visible = false;
  std::int64_t trail = 0;
  bool editPictureDisabled = false;
  std::int64_t loginTargets = 0;
  bool smartRecognitionMgr = false;
  std::optional<VeltHostAccountPage> page;
};

struct VeltHostAccountDevices {
  std::optional<velt_testing::AccountSessions> sessions;
  std::optional<velt_testing::AccountOlder> older;
  std::optional<velt_testing::AccountEntrance> entrance;
  std::optional<velt_testing::AccountConfirmation> confirmation;
};

struct VeltHostAccountEnrolment {
  std::optional<velt_testing::SmartRecognitionAlert> alert;
  std::optional<velt_testing::VoicePrintDialog> dialog;
  std::optional<velt_testing::RecognitionPage> webPage;
  velt_testing::SmartRecognitionFlags flags;
};

class IVeltHostAccountHooks : public VeltHostHookArea {
 public:
  virtual VeltHostAccountFlags flags() = 0;
  virtual VeltHostAccountState state() = 0;
  // The user clicks a control of the page by its property name.
  virtual velt_testing::Result<> click(const std::string& control) = 0;
  // The pointer moves onto or off a button of the page.
  virtual velt_testing::Result<> hover(const std::string& control, bool on) = 0;
  // The user saves (done) or cancels the picture edit.
  virtual velt_testing::Result<> endPictureEdit(bool done) = 0;

  // The page's lists, encryption entrance and an open confirmation.
  virtual velt_testing::Result<VeltHostAccountDevices> devices() = 0;
  // A control of the lists (a card's or an older row's by row, else -1);
  // nullopt for a control that is not the lists'.
  virtual std::optional<velt_testing::Result<>> clickDevice(const std::string& control, std::int64_t row) = 0;
  // The keyboard moves into the sessions list: the row it lands on.
  virtual velt_testing::Result<std::int64_t> focusDevice() = 0;
  // A button of the sign-out confirmation; nullopt while none is open.
  virtual std::optional<velt_testing::Result<>> answerConfirmation(const std::string& title) = 0;

  // The section's alert, the voice-print dialog, the recognition page and the flags.
  virtual velt_testing::Result<VeltHostAccountEnrolment> enrolment() = 0;
  // A button of the section's alert (empty: Escape); nullopt while none is up.
  virtual std::optional<velt_testing::Result<>> answerEnrolmentAlert(const std::string& title) = 0;
};
