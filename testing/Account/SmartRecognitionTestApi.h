#pragma once

// The My Account page's smart-recognition enrolment as its user meets it in
// the window's slot: the section's alert, the voice-print dialog and the
// recognition page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "testing/Account/AccountRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class SmartRecognitionTestApi {
 public:
  using Page = VLSettingAccountViewController;

  using Alert = SmartRecognitionAlert;
  using Flags = SmartRecognitionFlags;

  explicit SmartRecognitionTestApi(Page& page) : page_(&page) {}

  // The section's alert in the window's slot; nullopt while none shows.
  std::optional<Alert> alert() const;
  std::optional<VoicePrintDialog> voicePrintDialog() const;
  std::optional<RecognitionPage> recognitionPage() const;
  Flags flags() const;

  // The user presses the alert's button of that title (empty: Escape);
  // nullopt while no alert shows.
  std::optional<Result<>> answerAlert(const std::string& title);

 private:
  Page* page_;
};

}  // namespace velt_testing
