// What the audio driver installer reads, from the module's share manager.

#include <memory>

#include "IVeltHostAudioShareHooks.h"
#include "Setting/Audio/VLSettingAudioShareMgr.h"
#include "VeltHostHooksRegistry.h"

namespace {

class AudioShareHooks final : public IVeltHostAudioShareHooks {
 public:
  VeltHostAudioShareProcesses processes() override {
    auto mgr = VLSettingAudioShareMgr::shared();
    // The list starts empty and is filled below; the second member is the sound server's ID, which
    // may be absent.
    VeltHostAudioShareProcesses answer{{}, mgr->getCoreAudioProcessID()};
    for (const auto& p : mgr->getProcessList()) {
      // The ID and the name must be present in an entry with these types, as they are read without
      // a check.
      VeltHostAudioShareProcess process{p[kVLAudioShareProcessID].get<long>(),
                                        p[kVLAudioShareProcessName].get<std::string>(), std::nullopt};
      // The user name is optional: an entry without one keeps nullopt, which differs from an empty
      // name.
      if (p.contains(kVLAudioShareProcessUserName))
        process.userName = p[kVLAudioShareProcessUserName].get<std::string>();
      answer.processes.push_back(std::move(process));
    }
    return answer;
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostAudioShareHooks>(std::make_unique<AudioShareHooks>());

}  // namespace
