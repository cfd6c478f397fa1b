/*
 * Gives two parallel families of avatar editor classes the same set of names, so that one template
 * can drive either of them. A template takes one of these structs as its Copy parameter, picks its
 * types from the aliases and reaches the preview record and the store of parts through the static
 * functions. Where the families really differ, code branches on kMain at compile time. Both
 * structs must keep offering the same names, or a template using a name would compile for one copy
 * only.
 */
#pragma once

// Each process's copy of the avatar editor's classes, the preview's record
// in its video interface and its store of parts: what tests and the hooks
// both drive the editor through.

#include <optional>

#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "ps/Controls.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace velt_testing {

// The meeting's family, whose store comes from the conference backend's video interface. It has
// static members and aliases only, so it is used as a type and needs no object.
struct MeetingAvatarEditorCopy {
  // What the test APIs are instantiated over, for a caller's copy derived from this one.
  using Pack = MeetingAvatarEditorCopy;
  // Must stay a compile-time constant: templates test it with if constexpr to leave out calls that
  // only the other copy's manager offers.
  static constexpr bool kMain = false;
  using TitleData = VLHumanAvatarTitleAvatarData;
  using Model = VLHumanAvatarElementModel;
  using Item = VLHumanAvatarCollectionViewItem;
  using ItemView = VLAvatarImagesCollectionItemView;
  using Container = VLAvatarImageContainerView;
  using ElementView = VLHumanAvatarElementView;
  using ElementViewDelegate = VLHumanAvatarElementViewDelegate;
  using ItemDelegate = VLHumanAvatarCollectionViewItemDelegate;
  using Config = VLCustomSegmentConfig;
  using CellData = VLCustomSegmentCellData;
  using CellView = VLCustomSegmentCellView;
  using Strip = VLCustomSegmentView;
  using StripDelegate = VLCustomSegmentDelegate;
  using Window = VLHumanAvatarWindow;
  using WindowDelegate = VLHumanAvatarWindowDelegate;
  using Preview = VLHumanAvatarVideoPreview;
  using Controller = VLHumanAvatarController;
  using ControllerDelegate = VLHumanAvatarControllerDelegate;
  using Manager = VLHumanAvatarMgr;

  // The preview's record in the meeting's video interface; none before its first call.
  static std::optional<velt_data::Custom3DAvatarPreviewState> preview(const void* view) {
    // The view serves as a bare address, so callers convert to NSView* before passing it; another
    // base of the same object could have a different address.
    return egret_controls::avatarPreview(view);
  }
  // Fetched anew on each call and not cached. Null while there is no video interface, so callers
  // should test it before using the counts and lookups below.
  static IBskCustomAvatarDataAPI* store() {
    auto* api = VLVEConferenceBackend::videoApi();
    return api ? api->GetCustomAvatarDataAPI() : nullptr;
  }
  // This and the lookups below go straight through store(), so they need it to be non-null.
  static int elementCount(int category) { return store()->GetElementCount(category); }
  // Colours and effects are counted per category, not per element, and are looked up by the same
  // category and index pair as elements are.
  static int colorCount(int category) { return store()->GetElementColorCount(category); }
  static int effectCount(int category) { return store()->GetElementEffectCount(category); }
  // The store's own pointer is handed on without a copy, so the caller must not delete it.
  static const velt_data::Custom3DAvatarElement_s* elementAt(int category, int index) {
    return store()->GetElementAt(category, index);
  }
  static const velt_data::Custom3DAvatarElementColor_s* colorAt(int category, int index) {
    return store()->GetElementColorAt(category, index);
  }
  static const velt_data::Custom3DAvatarElementEffect_s* effectAt(int category, int index) {
    return store()->GetElementEffectAt(category, index);
  }
};

// The main family under the same names. Its store is reached through the settings service's client
// instead of the video interface, and that store's longer method names are hidden behind the
// shared ones.
struct MainAvatarEditorCopy {
  using Pack = MainAvatarEditorCopy;
  // Selects the main copy's page numbering and drops the photo-generated branches in the
  // templates.
  static constexpr bool kMain = true;
  using TitleData = VLSTHumanAvatarTitleAvatarData;
  using Model = VLSTHumanAvatarElementModel;
  using Item = VLSTHumanAvatarCollectionViewItem;
  using ItemView = VLSTHumanAvatarImagesCollectionItemView;
  using Container = VLSTHumanAvatarImageContainerView;
  using ElementView = VLSTHumanAvatarElementView;
  using ElementViewDelegate = VLSTHumanAvatarElementViewDelegate;
  using ItemDelegate = VLSTHumanAvatarCollectionViewItemDelegate;
  using Config = VLSTHumanAvatarCustomSegmentConfig;
  using CellData = VLSTHumanAvatarCustomSegmentCellData;
  using CellView = VLSTHumanAvatarCustomSegmentCellView;
  using Strip = VLSTHumanAvatarCustomSegmentView;
  using StripDelegate = VLSTHumanAvatarCustomSegmentDelegate;
  using Window = VLSTHumanAvatarWindow;
  using WindowDelegate = VLSTHumanAvatarWindowDelegate;
  using Preview = VLSTHumanAvatarVideoPreview;
  using Controller = VLSTHumanAvatarController;
  using ControllerDelegate = VLSTHumanAvatarControllerDelegate;
  using Manager = VLSTHumanAvatarMgr;

  static std::optional<velt_data::Custom3DAvatarPreviewState> preview(const void* view) {
    // Asks the settings service's controls, not the meeting's, so a preview is looked up on the
    // side its editor belongs to.
    return ps_controls::avatarPreview(view);
  }
  // Goes through the default scene's app manager, whatever scene the editor is shown in. Null when
  // there is no such manager, and also when the manager gives no avatar config.
  static ps::IPSVideo3dAvatarConfig* store() {
    auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
    return app ? app->ipsVideo3dAvatarConfig() : nullptr;
  }
  // As in the meeting's copy, this and the lookups below need store() to be non-null.
  static int elementCount(int category) { return store()->GetCustom3dAvatarElementCount(category); }
  static int colorCount(int category) { return store()->GetCustom3dAvatarElementColorCount(category); }
  static int effectCount(int category) { return store()->GetCustom3dAvatarElementEffectCount(category); }
  // The pointer comes from the store as it is; it is not the caller's to delete.
  static const velt_data::Custom3DAvatarElement_s* elementAt(int category, int index) {
    return store()->GetCustom3dAvatarElementAt(category, index);
  }
  static const velt_data::Custom3DAvatarElementColor_s* colorAt(int category, int index) {
    return store()->GetCustom3dAvatarElementColorAt(category, index);
  }
  static const velt_data::Custom3DAvatarElementEffect_s* effectAt(int category, int index) {
    return store()->GetCustom3dAvatarElementEffectAt(category, index);
  }
};

}  // namespace velt_testing
