// velt-host commands for the animal avatars of the effects page: what the
// backend offers, the end of an animal avatar's download, and the section's
// tiles for the page-wide commands.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "ps/Controls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
// The face-makeup list of animal avatars in a meeting.
constexpr std::int32_t kAnimalList = 5;

nlohmann::json animals(const nlohmann::json& request) { return VeltHostAskEffectsSettled(request); }

bool print(const nlohmann::json& answer) {
  if (!VeltHostPrintEffectsRefusal(answer)) return false;
  out() << "  Animal avatars " << (answer["enabled"].get<bool>() ? "shown" : "hidden") << ", header ";
  if (!answer["header"].get<std::string>().empty())
    out() << "\"" << answer["header"].get<std::string>() << "\"";
  else
    out() << "read as \"" << answer["headerLabel"].get<std::string>() << "\"";
  out() << " " << answer["headerHeight"] << " high, keep for all future meetings "
        << (answer["keepForAllMeetings"].get<bool>() ? "on" : "off") << "\n";
  for (const auto& t : answer["tiles"]) {
    VeltHostPrintAvatarTile(t, std::initializer_list<const char*>{"selected", "effective", "lastUsed", "downloading", "disabled"});
    out() << " reads \"" << t["reads"].get<std::string>() << "\"\n";
  }
  return true;
}

bool actThenPrint(const nlohmann::json& request) { return VeltHostActThenPrintEffects(request, "animal-avatars", print); }

bool printAnimalAvatars() { return print(animals({{"op", "animal-avatars"}})); }
bool clickAnimalAvatar(const std::string& name) { return actThenPrint({{"op", "animal-avatars-click"}, {"name", name}}); }
bool switchAnimalAvatars() { return actThenPrint({{"op", "animal-avatars-switch"}}); }

VeltHostCommandList commands() {
  return {
      {"animals-offer",
       {"animals-offer <type:index:name>...", "the animal avatars the backend offers, their data not yet downloaded",
        [](auto& a) {
          std::vector<BskFaceMakeupItem> meeting;
          std::vector<ps::PSAnimal3dAvatarItem> main;
          for (const auto& offer : a) {
            std::int32_t t, i;
            std::string name;
            if (!VeltHostReadOffer(offer, t, i, name)) return false;
            meeting.push_back({t, i, "", name, ""});
            main.push_back({{t, i}, 0, "", 0, name});
          }
          egret_controls::setFaceMakeupItems(kAnimalList, meeting);
          ps_controls::setAnimalAvatars(main);
          return true;
        }}},
      {"animal-downloaded",
       {"animal-downloaded <type> <index> <result>", "the backend finished downloading an animal avatar's data (1 done)",
        [](auto& a) {
          long type = 0, index = 0, result = 0;
          if (a.size() != 3 || !velt_host::toInt(a[0], type) || !velt_host::toInt(a[1], index) || !velt_host::toInt(a[2], result)) return false;
          auto t = static_cast<std::int32_t>(type), i = static_cast<std::int32_t>(index);
          auto r = static_cast<std::int32_t>(result);
          if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting)
            egret_controls::finishFaceMakeupDownload(kAnimalList, t, i, r);
          else
            ps_controls::finishAvatarDownload({t, i}, 0, r);
          VeltHostSettleEffects();
          return printAnimalAvatars();
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3300, commands());

// After the Avatars section.
const bool kSectionPart = VeltHostParts<VeltHostEffectsSectionPart>::add(
    200, {[](const std::string& section) { return section == "Animal avatars"; },
          [](const std::vector<std::string>&, long) { return printAnimalAvatars(); },
          [](const std::string&, const std::string& tile) { return clickAnimalAvatar(tile); }, switchAnimalAvatars});

}  // namespace
