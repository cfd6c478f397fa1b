#pragma once

// The test wizard as the host creates and drives it: the host's facts, its
// user's clicks and picks, and its back end's reports. Acts answer whether
// they were taken; state() answers the window, the page shown and the host
// calls received since it was last asked.

#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Result.h"
#include "testing/Wizard/WizardRecords.h"

struct VeltHostWizardState : velt_testing::WizardState {
  std::vector<std::string> environment;
};

enum class VeltHostWizardReport { Voice, Level, SoundEnded };

class IVeltHostWizardHooks : public VeltHostHookArea {
 public:
  using Act = velt_testing::Result<>;

  // A fact the host answers the wizard ("backend", "camera", "mic", ...);
  // answers the fact as set.
  virtual velt_testing::Result<std::string> setEnvironment(const std::string& key, const std::string& value) = 0;
  virtual VeltHostWizardState state() = 0;
  virtual Act start(bool testMeeting) = 0;
  virtual Act startAudio() = 0;
  virtual Act stop() = 0;
  virtual Act setVideo(bool on) = 0;
  virtual Act close() = 0;
  virtual Act click(const std::string& title) = 0;
  virtual Act pick(const std::string& title) = 0;
  virtual Act report(VeltHostWizardReport what, long value) = 0;
};
