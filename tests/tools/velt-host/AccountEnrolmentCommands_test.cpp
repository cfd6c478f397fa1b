#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {
// The output without the module's log lines, which land between a command's lines.
std::string withoutLogLines(const std::string& output) {
  std::istringstream in(output);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("  log: ", 0) != 0) kept += line + "\n";
  return kept;
}
}  // namespace

// Smart-recognition enrolment as the user, the page and the meeting work
// it: the recognition page in the Settings window, its messages from the
// page and from elsewhere, the camera, an error and the crash; the voice
// disclaimer, the dialog and its result; an image reuse the meeting
// reports; a withdrawn voice recognition. The session token is in no line
// velt-host prints, logs included.
TEST(VeltHostAccountEnrolmentTest, RecognitionPageVoiceFlowAndResults) {
  VeltHostRun run = runVeltHostScript(afterStartUp(
      "account web-service yes\n"
      "account web-domain https://acme.velt.us\n"
      "account velt-domain https://www.velt.us\n"
      "account web-session-token TOKEN-d41c-marker\n"
      "sr-fact isSmartRecognitionEnable yes\n"
      "sr-fact isVideoSmartRecognitionEnable yes\n"
      "sr-fact isAudioSmartRecognitionEnable yes\n"
      "show 14\n"
      "click uploadImageButton\n"
      "web-pages\n"
      "web-nav message {\"functionName\": \"page_loaded\"}\n"
      "web-nav message {\"functionName\": \"resize_webview\", \"params\": {\"width\": 500, \"height\": 300}}\n"
      "enrolment\n"
      "camera-auth undetermined\n"
      "web-nav permission camera\n"
      "camera-answer yes\n"
      "web-nav permission camera\n"
      "web-nav message {\"functionName\": \"action_cancel\"} --from https://evil.example/\n"
      "web-nav finish https://acme.velt.us/x -1009 0\n"
      "web-nav crash\n"
      "web-nav message {\"functionName\": \"action_completed\"} --from https://acme.velt.us/done\n"
      "enrolment\n"
      "click uploadVoiceButton\n"
      "enrolment\n"
      "alert-click OK\n"
      "record\n"
      "record\n"
      "verdict yes\n"
      "enrolment\n"
      "alert-click Close\n"
      "conf-status 319 5\n"
      "click uploadVoiceButton\n"
      "sr-fact isAudioSmartRecognitionEnable no\n"
      "service-event sr-setting\n"
      "enrolment\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "  web view 1: type 4, module 51, \"Video Recognition\", media devices, full screen, tab to links\n"
      "    url https://acme.velt.us/profile/proto/smart_recognition/get?action=enroll, loading, 1 navigation(s)\n"
      "    cookie vak on \"www.velt.us\" path /, value 17 characters\n",
      "  recognition page: https://acme.velt.us/profile/proto/smart_recognition/get?action=enroll, loaded, 500 x 300\n",
      "> web-nav permission camera\n  camera denied\n",
      "> camera-answer yes\n  prompts answered: 1\n> web-nav permission camera\n  camera granted\n",
      "> web-nav message {\"functionName\": \"action_cancel\"} --from https://evil.example/\n  page message refused\n",
      "error page -1009 (code -1009)\n",
      "error page 12 (code 0)\n",
      "  page message handled\n  no web views\n",
      "  alert: \"LN_Create_Voice_Recording_Disclaimer_740471\" \"LN_Create_Voice_Recording_Disclaimer_Info_740471\", "
      "label \"LN_Create_Voice_Recording_Disclaimer_740471\"\n    [OK]\n    [Cancel]\n",
      "  voice-print dialog: state 0, label \"LN_Create_Voiceprint_631613\"\n  flags: voice print yes,",
      "> verdict yes\n  dialog closed\n> enrolment\n  alert: \"LN_Voice_Recorded_Success_740471\"",
      "> conf-status 319 5\n  answers: no no yes\n  alert: \"LN_Enrollment_Completed_740471\"",
      "> service-event sr-setting\n  nothing posted\n  no alert on screen\n> enrolment\n  alert: none\n",
  };
  auto shown = withoutLogLines(run.output);
  for (const char* fragment : expected) EXPECT_NE(shown.find(fragment), std::string::npos) << fragment;
  EXPECT_EQ(printedWithoutCommands(run.output).find("TOKEN-d41c-marker"), std::string::npos);
}
