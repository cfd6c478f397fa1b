// velt-host commands for the photo-generated avatar flow of a meeting: the
// cameras the meeting lists and the host's answer to the next creation; the
// screens themselves are the avatar window's (avatar-window, avatar-click).

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostPhotoGenerated.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

}  // namespace

// The photo-generated screens the avatar window shows (avatar-window prints them).
void VeltHostPrintPhotoGenerated(const velt_testing::PhotoGeneratedScreens& w) {
  // Values go through the JSON writer so that flags and sizes print in JSON form, whatever type
  // the record gives them.
  auto json = [](const auto& value) { return nlohmann::json(value); };
  out() << "  screen: " << w.screen << (w.spinner ? ", spinner turning" : "") << "\n";
  // The initial screen's record, the image and the received picture are optional; a line is
  // printed only for those present, so a missing line means there was no such record.
  if (w.initial)
    out() << "  flags " << json(w.initial->flags) << (w.initial->noCamera ? ", no-camera panel over the preview" : "")
          << ", error " << (w.initial->error.empty() ? "none" : w.initial->error) << "\n";
  if (w.image) out() << "  image " << json(w.image->first) << " x " << json(w.image->second) << "\n";
  out() << "  buttons:";
  // Each button closes with a semicolon: an enabled A and a disabled B print as " A; B
  // (disabled);".
  for (const auto& b : w.buttons) out() << " " << b.title << (b.enabled ? "" : " (disabled)") << ";";
  out() << "\n  announced: " << (w.announcement.empty() ? "nothing" : w.announcement) << "\n";
  // Unlike the announcement above, which prints "nothing" when empty, this line is left out
  // altogether.
  if (!w.later.empty()) out() << "  asked to announce " << w.later << "\n";
  if (w.received)
    out() << "  the host received a " << json(w.received->width) << " x " << json(w.received->height) << " picture, "
          << w.received->look << "\n";
}

namespace {

VeltHostCommandList commands() {
  return {
      {"photo-generated",
       {"photo-generated on|off",
        "whether the meeting offers photo-generated avatars: a new avatar then opens their screens (the conference "
        "context's answer)",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", a[0] == "on");
          return true;
        }}},
      {"meeting-camera",
       {"meeting-camera none | <id> <name>",
        "the cameras the meeting lists (devices prints them): none, or one, current",
        [](auto& a) {
          // "none" counts only as the sole word; with a name after it, it is taken as a camera id
          // by the code below.
          if (a.size() == 1 && a[0] == "none") {
            egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>{});
            // The current id is cleared with the list, so it can't name a camera that is no longer
            // listed.
            egret_controls::setCurrentCameraId("");
            return true;
          }
          if (a.size() < 2) return false;
          // The new list holds this one camera. The name is taken from the second word on, so it
          // may contain spaces without quotes.
          egret_controls::setCameraRecords(
              std::vector<std::optional<BskDeviceInfo>>{BskDeviceInfo{a[0], velt_host::joinedName(a, 1), 1}});
          // The same id as in the record above, which makes the one listed camera the current one.
          egret_controls::setCurrentCameraId(a[0]);
          return true;
        }}},
      {"pg-create",
       {"pg-create ok | refuse <status> | fail",
        "the meeting's answer to the next photo-generated creation: a new avatar (its data still to download), a "
        "refusal (1 face not visible, 2 not looking at the camera, 3 expression not neutral), or false",
        [](auto& a) {
          long status = 0;
          if (a.size() == 1 && a[0] == "ok") {
            egret_controls::setCreateByImageAnswer({});
            return true;
          }
          if (a.size() == 1 && a[0] == "fail") {
            // A failure differs from a refusal in the first field: false with status 0 here, true
            // with the given status below, so "refuse 2" sets true, 2 and no avatar.
            egret_controls::setCreateByImageAnswer({false, 0, std::nullopt});
            return true;
          }
          // Status 0 is turned away because a refusal has to carry a reason. The word count is
          // tested first, so a[1] is read only when it exists.
          if (a.size() != 2 || a[0] != "refuse" || !velt_host::toInt(a[1], status) || status == 0) return false;
          egret_controls::setCreateByImageAnswer({true, static_cast<std::int32_t>(status), std::nullopt});
          return true;
        }}},
  };
}

// Only the table is built at static initialisation; the handlers reach the stream later, once
// start() has set it.
const bool kRegistered = VeltHostRegisterCommands(3900, commands());

}  // namespace
