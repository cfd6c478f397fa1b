/*
 * Builds the Audio tab's node from audio_panel.json; the result is null when that table cannot be
 * read.
 */
#include "Curlew/SettingPanelAudio.h"

#include "Curlew/SettingPanelNode.h"

namespace {
constexpr int kAudioTabType = 2;
}

SettingPanelAudio::SettingPanelAudio(bool flag) : vui::View(kAudioTabType), flag_(flag) {}

std::shared_ptr<vui::Node> SettingPanelAudio::Build() const {
  return SettingPanelNode::Create(CurlewDataDirectory() / "audio_panel.json");
}
