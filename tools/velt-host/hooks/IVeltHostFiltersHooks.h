#pragma once

// The Video Filters section of the effects page on screen (the stand-alone
// window's, else the first live page's) and the effects manager's alerts, as
// their user works them; the meeting's request for consent; and what the
// effects adapter and the manager hand on.

#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Effects/FiltersRecords.h"
#include "testing/Result.h"

class IVeltHostFiltersHooks : public VeltHostHookArea {
 public:
  using Filters = velt_testing::Result<velt_testing::FiltersState>;
  using Alerts = velt_testing::Result<velt_testing::EffectsAlerts>;

  // Reload: the page reloads first, as on its next appearance.
  virtual Filters filters(bool reload) = 0;
  // False when the tile refused the click.
  virtual velt_testing::Result<bool> click(const std::string& name) = 0;
  virtual Filters flipSwitch() = 0;
  // Hovers the filter's tile and presses its remove button; answers the
  // confirmation with the button unless it is empty. Answers the
  // confirmation's message, when one showed.
  virtual velt_testing::Result<std::optional<std::string>> remove(const std::string& name, const std::string& answer,
                                                                  bool dontAsk) = 0;

  virtual Alerts alerts() = 0;
  virtual Alerts answerAlert(const std::string& button) = 0;
  virtual Alerts escapeAlert() = 0;
  virtual Alerts consentRequest() = 0;

  // Records the notifications and broadcasts that follow until taken.
  virtual void startEvents() = 0;
  virtual std::vector<std::string> takeEvents() = 0;
};
