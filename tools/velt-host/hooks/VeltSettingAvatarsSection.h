#pragma once

// The Avatars section of the effects page on screen, for the avatar hooks:
// handed to work with the page and the copy its editor is.

#include <memory>

#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "testing/Avatar/AvatarEditorCopies.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Result.h"

// work(page, section, copy) answers a Result; refused without a manager or a page.
template <class Answer, class F>
Answer VeltSettingWithAvatarsSection(F&& work) {
  auto* m = VeltSettingEffectsManager();
  if (!m) return Answer::refused("no effects manager");
  auto shown = velt_testing::EffectsPageTestApi::of(*m);
  auto page = shown ? shown->shared() : nullptr;
  if (auto meeting = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page))
    return work(*meeting, *meeting->humanAvatarSection(), velt_testing::MeetingAvatarEditorCopy{});
  if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsViewController>(page))
    return work(*main, *main->humanAvatarSection(), velt_testing::MainAvatarEditorCopy{});
  return Answer::refused("no effects page");
}
