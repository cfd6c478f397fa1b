#pragma once

#include <cstdint>
#include <map>

#include "Plover/CStringT.h"

// The meeting's conference interface, as the test wizard reports to it.
class IBskConfAPI {
 public:
  virtual ~IBskConfAPI() = default;
  // Empty: no support page.
  virtual Bsk::CStringT<char> GetSupportLink() = 0;
  virtual bool IsTestResultReportWanted() = 0;
  // Kind (1 camera, 2 speaker, 3 microphone) to result (0 not tested, 1 failed, 2 passed).
  virtual void ReportTestResult(const std::map<std::int32_t, std::int32_t>& results) = 0;
  virtual void SetEndTestIsTestMeeting(bool isTestMeeting) = 0;
  // Opens a web page of the account in the browser (5: the meeting settings).
  virtual void OpenAccountWebPage(std::int32_t kind) = 0;
};
