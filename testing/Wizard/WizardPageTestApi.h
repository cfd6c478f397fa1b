#pragma once

// The test wizard as its user works it, over the controller the host made:
// a click on a button of the page shown by its title, a pick in the test
// page's list, the window's close widget; and what its window and pages show.

#include <string>

#include "Setting/Wizard/VLWizardController.h"
#include "testing/Result.h"
#include "testing/Wizard/WizardRecords.h"

namespace velt_testing {

class WizardPageTestApi {
 public:
  explicit WizardPageTestApi(VLWizardController& wizard) : wizard_(wizard) {}

  Result<> click(const std::string& title);
  Result<> pick(const std::string& title);
  Result<> close();

  WizardState state() const;

 private:
  VLWizardController& wizard_;
};

}  // namespace velt_testing
