/*
 * Drives the account page's device lists through velt-host scripts and checks the printed text.
 * Each case starts from afterEncryptionReady and picks its list by setup: the device-management
 * toggle and the sessions command lead to the session cards, chat-devices to the older rows. The
 * first two cases hand their pieces to expectBlocks; the last one feeds in its own session record
 * from a file and also checks what must not be printed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// Searches for each block from the top, so order is not checked, and goes on after a miss so that
// one run reports them all.
void expectBlocks(const VeltHostRun& run, const std::vector<std::string>& blocks) {
  for (const auto& block : blocks) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

// The sessions list end to end: the host's records as cards, one session
// signed out after its confirmation, the arrow keys, sign-out of all after
// the calling module's prompt, the encryption button and a confirmation
// that log-out closes.
TEST(VeltHostAccountDevicesTest, SessionsListSignOutsKeysAndEncryption) {
  // Row 0 is the current session, whose button is disabled, so the sign-out is tried on row 1. The
  // keys go up once more than down, yet the focus ends on row 1 where it began, as row 0 is not
  // reached. The calling module's prompt is turned on before sign-out of all, so the confirmed
  // request waits for continue. The last signOutButton opens a confirmation for logout to close.
  VeltHostRun run = runVeltHostScript(afterEncryptionReady("first-device.json",
                                                           "account web-service yes\n"
                                                           "account multi-device yes\n"
                                                           "account web-domain example.test\n"
                                                           "toggle web device_management_feature_toggle true\n"
                                                           "show 14\n"
                                                           "sessions\n"
                                                           "click signOutButton 0\n"
                                                           "click signOutButton 1\n"
                                                           "alert-click LN_SignOut_NewIM\n"
                                                           "sessions-focus\n"
                                                           "key down\n"
                                                           "key up\n"
                                                           "key up\n"
                                                           "account-devices\n"
                                                           "call-queue-prompt yes\n"
                                                           "click signOutAllButton\n"
                                                           "alert-click LN_SignOut_NewIM\n"
                                                           "call-queue-prompt continue\n"
                                                           "click encryptButton\n"
                                                           "e2ee-windows\n"
                                                           "click signOutButton 2\n"
                                                           "logout\n"
                                                           "alert-click LN_SignOut_NewIM\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the last click finds no confirmation
  // The same alert button is clicked three times, so each block takes in the line after the echo:
  // the first click sends the sign-out of phone-1, the second prints the list with no request
  // before it, and the third finds no alert.
  expectBlocks(
      run,
      {
          "> sessions\n  host: 7 sessions\n  sessions: 7 cards, sign out of all shown, encryption button, arrow keys\n"
          "    0 [96] velt_setting_device_mac: Work Mac | 2026-12-27 09:12 | Apple | Lisbon | macOS\n"
          "      sign out disabled tip \"LN_Device_Management_Your_current_session\" label \"Sign out of Work Mac "
          "macOS\"\n",
          "    4 [96] velt_setting_device_mac: Partner app | 2026-12-23 17:30 | PC | Paris | Windows 11 tip "
          "\"LN_Device_Management_3rd_party_Velt_App\"\n",
          "    5 [55] velt_setting_device_unknown: unknown | unknown\n",
          "    6 [81] velt_setting_device_pad: unknown | 2026-12-22 10:10 | Tablet | Faro | unknown\n",
          "> click signOutButton 0\n  signOutButton is disabled\n",
          "> alert-click LN_SignOut_NewIM\n  host: sign out session \"phone-1\" at example.test\n",
          "> sessions-focus\n  sessions: 7 cards, sign out of all shown, encryption button, arrow keys, focus on row "
          "1\n",
          "> account-devices\n  sessions: 7 cards, sign out of all shown, encryption button, arrow keys, focus on row "
          "1\n",
          "> alert-click LN_SignOut_NewIM\n  sessions:",
          "> call-queue-prompt continue\n  host: sign out of all devices\n",
          "  setting window: type 0 on the Settings\n",
          "> alert-click LN_SignOut_NewIM\n  no alert is shown\n",
      });
  // The prompt held the sign-out back: one request, after "continue".
  auto first = run.output.find("host: sign out of all devices");
  // If the first search had failed, first + 1 would wrap round to 0 and this check would pass with
  // no request at all; the block for continue above proves that there is one.
  EXPECT_EQ(run.output.find("host: sign out of all devices", first + 1), std::string::npos);
}

// The older chat-device list: rows by type and presence, a device signed
// out, the messenger's events, the revocation result and the encryption
// entrance on the sign-out-all row.
TEST(VeltHostAccountDevicesTest, ChatDeviceListAndEntrance) {
  // The device-management toggle is not set here, and chat-devices supplies the list. Result 1 is
  // sent before result 0 because the first must leave the sign-out-all button enabled and the
  // second must disable it.
  VeltHostRun run = runVeltHostScript(afterEncryptionReady("first-device.json",
                                                           "account web-service yes\n"
                                                           "account multi-device yes\n"
                                                           "chat-devices\n"
                                                           "show 14\n"
                                                           "account-devices\n"
                                                           "click actionButton 3\n"
                                                           "messenger-event signed-out 1\n"
                                                           "messenger-event ready\n"
                                                           "click btnSignOutAll\n"
                                                           "revoke-result 1\n"
                                                           "revoke-result 0\n"
                                                           "click encryptButton\n"
                                                           "e2ee-windows\n"));
  SCOPED_TRACE(run.output);
  // The commands all find their targets here, unlike in the first case, so the run ends cleanly.
  EXPECT_TRUE(run.exitedCleanly);
  // A row is checked in pieces where the text between them is left open. A device with no name
  // shows LN_UnnamedDevice_78082. Both revocation results keep the 4 rows; the difference is in
  // the button's state.
  expectBlocks(run, {
                        "  chat devices: 4 rows, sign out of all enabled\n"
                        "    0 NewUI_Device_Laptop \"Desktop\" Work Mac:",
                        "sign out disabled \"LN_InCurrentSession_78082\"\n",
                        "    1 NewUI_Device_Mobile \"Phone\" Pocket phone: NewUI_Chats_Presence_Mobile",
                        "    2 NewUI_Device_Pad \"LN_Tablet_96188\" LN_UnnamedDevice_78082:",
                        "\"LN_SignOutNotSupported_78082\"\n",
                        "    3 NewUI_Device_PVH \"LN_PVH_172891\" Board room: NewUI_Chats_Presence_Offline",
                        "  encryption entrance: under the list, with its line",
                        "> click actionButton 3\n  host: sign out chat device \"\" resource \"\"\n",
                        "> messenger-event signed-out 1\n",
                        "> click btnSignOutAll\n  host: sign out of all devices\n",
                        "> revoke-result 1\n  chat devices: 4 rows, sign out of all enabled\n",
                        "> revoke-result 0\n  chat devices: 4 rows, sign out of all disabled\n",
                        "  setting window: type 0 on the Settings\n",
                    });
}

}  // namespace

// The server's names and places print escaped, as the bus's sender does: a
// newline starts no line of its own and an escape sequence reaches no terminal.
TEST(VeltHostAccountDevicesTest, SessionTextsPrintEscaped) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.made());
  const auto fixture = folder / "sessions.json";
  // The raw string keeps the backslashes for the JSON reader, which makes a newline, an escape
  // byte and one backslash of them. After the newline the name goes on like the row of a second
  // card. The stream is a temporary, so the file is closed before the script runs.
  std::ofstream(fixture) << R"([{"identifier": "mac-1", "type": "pc", "name": "Mac\n    1 [96] forged", "hardware": "",
      "os": "macOS", "location": "\u001b[2JLisbon\\", "lastLoginTime": "2026-12-27 09:12", "current": 1, "msdk": 0}])";
  VeltHostRun run = runVeltHostScript(afterEncryptionReady("first-device.json",
                                                           "account web-service yes\n"
                                                           "account multi-device yes\n"
                                                           "account web-domain example.test\n"
                                                           "toggle web device_management_feature_toggle true\n"
                                                           "show 14\n"
                                                           "sessions " +
                                                               fixture.string() + "\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // The newline must come out as the four characters \x0a. The backslash is itself written as
  // \x5c, so a text that held those four characters could not pass for an escaped newline.
  EXPECT_NE(run.output.find(": Mac\\x0a    1 [96] forged | 2026-12-27 09:12 | Apple | \\x1b[2JLisbon\\x5c | macOS\n"),
            std::string::npos);
  // The button's label is built from the same name and has to be escaped too.
  EXPECT_NE(run.output.find("label \"Sign out of Mac\\x0a    1 [96] forged macOS\"\n"), std::string::npos);
  // The words do appear, but after \x0a; a real newline before them would make them a row of their
  // own.
  EXPECT_EQ(run.output.find("\n    1 [96] forged"), std::string::npos);
  // Covers the whole output, not just the card: no raw escape byte may be printed.
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}
