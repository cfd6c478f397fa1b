#pragma once

#include <memory>

class IVLConfReactionsMgr;

// The simulated meeting's avatar state that the video API and the meeting
// router hand out; reset with the rest of the meeting.
namespace egret_avatars {
int settingPersist();
void setSettingPersist(bool persist);
std::shared_ptr<IVLConfReactionsMgr> reactionsMgr();
void reset();
}  // namespace egret_avatars
