#include "Download/Panel/VLDownloadPanelMgr.h"

#include <vector>

#include "Base/VLSingleton.h"
#include "Download/Panel/VLDownloadSkylarkPanel.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {

// What a kind of panel offers; empty texts are left unset.
struct PanelKind {
  std::vector<VLDownloadDialogueType> kinds;
  std::vector<VLDownloadType> types;
  const char* title = "";
  const char* message = "";
  const char* information = "";
  const char* errorText = "";
  const char* downloadButton = "";
};

const std::vector<PanelKind>& kindTable() {
  static const std::vector<PanelKind> table = {
      {{0}, {1}, "LN_Code_Snippet_Download_Title_31934", "", "LN_Code_Snippet_Download_Msg_31934"},
      {{1, 2, 9}, {4}, "", "", "LN_DownloadVirtualBackgroundPackage_173114"},
      {{3}, {4}, "", "", "LN_DownloadFiltersPackage_173114"},
      {{4, 5}, {4, 6}, "", "LN_DownloadAvatarsPackage_Title_483371", "LN_DownloadAvatarsPackage_Content_483371"},
      {{6}, {4}, "", "", "LN_DownloadImmersiveRelatedPackage_573495"},
      {{7}, {4}, "", "", "LN_DownloadStudioEffectsPackage_189569"},
      {{8}, {4}, "", "", "LN_Share_Video_Download_Tip_201098"},
      {{10}, {4}, "", "", "LN_App_Ask_Download_PinHole_297939", "LN_App_Download_PinHole_Error_297939"},
      {{11}, {5}},  // the Skylark panel words itself
      {{12},
       {5},
       "LN_Share_BrowserTab_Download_Plugin_Title_1101454",
       "",
       "LN_Share_BrowserTab_Download_Plugin_Information_1101454"},
      {{13}, {6}, "", "", "LN_SettingsSuppressBackgroundDownloadTip_167323"},
      {{14}, {6}, "", "", "LN_PSE_Nebulon_Download_561547"},
      {{15}, {6}, "", "", "LN_Smart_Recognition_Nebulon_Download_740471"},
      {{16}, {4}, "", "", "LN_DOWNLOAD_HAND_GESTURE_PACKAGE_290495"},
      {{17}, {4}, "", "LN_ForceVB_Cannot_Start_Video_257648", "LN_ForceVB_No_Pinhole_377362"},
      {{18}, {9}, "", "LN_Download_Hand_Cef_Package_369355"},
      {{19}, {4}, "", "", "LN_Clips_AI_Avatar_Download_837709", "", "LN_Clips_AI_Avatar_Download_Button_837709"},
      {{20},
       {4},
       "",
       "LN_Title_Download_Pinhole_For_HandGesture_In_Meeting_378017",
       "LN_Content_Download_Pinhole_For_HandGesture_In_Meeting_378017"},
      {{21}, {4}, "", "", "LN_Setting_Download_Portrait_Pkg_623945"},
      {{22}, {4}, "", "", "LN_Setting_Download_Pose_Correction_Pkg_1299415"},
      {{23}, {11}, "", "LN_Download_Hand_Cef_Package_369355"},
      {{24}, {12}, "", "LN_Download_Hand_Cef_Package_369355"},
      {{25}, {4}, "", "", "LN_Studio_DownloadVideoScenePkg_1097025"},
      {{26}, {3, 16}, "", "LN_Clips_Recorder_Download_Title_1147722", "LN_Clips_Recorder_Download_Content_1147722"},
  };
  return table;
}

const PanelKind* rowOf(VLDownloadDialogueType kind) {
  for (const auto& row : kindTable())
    for (auto k : row.kinds)
      if (k == kind) return &row;
  return nullptr;
}

bool isSkylarkKind(VLDownloadDialogueType kind) {
  return kind == VLDownloadDialogueTypeShareDeviceScreen || kind == VLDownloadDialogueTypeShareBrowserTab;
}

}  // namespace

std::shared_ptr<VLDownloadPanelMgr> VLDownloadPanelMgr::shared() { return VLSingleton<VLDownloadPanelMgr>::shared(); }

void VLDownloadPanelMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<VLDownloadViewMgrProtocol>(VLClass<VLDownloadPanelMgr>{});
}

std::shared_ptr<VLDownloadPanel> VLDownloadPanelMgr::newDialogueForType(VLDownloadDialogueType kind) {
  VL_CHECK_MAIN_THREAD();
  bool codeSnippet = kind == VLDownloadDialogueTypeCodeSnippet;
  std::shared_ptr<VLDownloadPanel> panel = isSkylarkKind(kind)
                                               ? VLDownloadPanel::create<VLDownloadSkylarkPanel>(false, false)
                                               : VLDownloadPanel::create(codeSnippet, codeSnippet);
  const PanelKind* row = rowOf(kind);
  if (!row) return panel;  // an empty panel: nothing to download
  panel->setDownloadTypes(row->types);
  if (*row->title) panel->setWindowTitle(localizedString(row->title));
  if (*row->message) panel->setMessageText(localizedString(row->message));
  if (*row->information) panel->setInfomationText(localizedString(row->information));
  if (*row->errorText) panel->setErrorText(localizedString(row->errorText));
  if (*row->downloadButton) panel->setDownloadButtonTitle(localizedString(row->downloadButton));
  return panel;
}

std::shared_ptr<VLDownloadPanelProtocol> VLDownloadPanelMgr::dialogueForType(VLDownloadDialogueType kind) {
  VL_CHECK_MAIN_THREAD();
  auto& panel = backupDialogue_[kind];
  if (!panel) panel = newDialogueForType(kind);
  return panel;
}

std::shared_ptr<VLDownloadPanel> VLDownloadPanelMgr::backupDialogue(VLDownloadDialogueType kind) const {
  VL_CHECK_MAIN_THREAD();
  auto it = backupDialogue_.find(kind);
  return it == backupDialogue_.end() ? nullptr : it->second;
}

void VLDownloadPanelMgr::closeDialogueForDownloadType(VLDownloadType type, const std::shared_ptr<NSWindow>& inWindow) {
  VL_CHECK_MAIN_THREAD();
  std::vector<std::shared_ptr<VLDownloadPanel>> matching;
  for (const auto& [kind, panel] : backupDialogue_) {
    const auto& types = panel->downloadTypes();
    if (std::find(types.begin(), types.end(), type) != types.end() && panel->presentedInWindow() == inWindow)
      matching.push_back(panel);
  }
  for (const auto& panel : matching) panel->close();
}

void VLDownloadPanelMgr::closeDialogueForType(VLDownloadDialogueType kind) {
  VL_CHECK_MAIN_THREAD();
  if (auto panel = backupDialogue(kind)) panel->close();
}
