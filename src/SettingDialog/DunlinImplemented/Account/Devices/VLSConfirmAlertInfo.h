#pragma once

#include <string>

// The texts of one confirmation.
struct VLSConfirmAlertInfo {
  std::string messageText;
  std::string infomationText;
  std::string confirmLabel;
  std::string cancelLabel;
};
