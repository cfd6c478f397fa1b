#pragma once

#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The meeting component: installed by copying the application's own copy
// into the plug-ins folder, never downloaded. Only a real (not linked)
// plug-ins copy counts.
class VLMeetingDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeMeeting; }
  std::string productTypeKey() const override { return "VeltMeeting"; }
  std::vector<std::string> classRelatedFiles() const override { return {"VeltMeeting.app"}; }
  bool needLinkLibs() override { return true; }
  void download() override;
  void downloadDidFinished(const std::string& downloadPath) override;
  bool isInstalledForIsInApp(bool isInApp) override;
  std::string bundlePath() override;
};
