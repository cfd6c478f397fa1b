/*
 * Holds the table that maps toolbar buttons to their faces and turns it into ready pigments.
 * VLMTBuildToolbarItemPigments walks the table, asks the caller's factory for one pigment per
 * entry, loads each face's image, wraps it through VLMTButtonIconsWithImage and files the result
 * under the button id. The caller decides the colours through the factory and light or dark icons
 * through a flag, so different toolbars can share the same buttons and images. A new button needs
 * an id constant and a table entry; the loop needs no change.
 */
#include "Theme/VLMTToolbarButtonTable.h"

#include "Foundation/NSString.h"
#include "Starling/NSImage+VLDarkImage.h"
#include "Starling/StarlingImage.h"
#include "Theme/VLMTButtonIcons.h"
#include "Theme/VLMTButtonPigment.h"
#include "Theme/VLMTToolbarButtonIds.h"

namespace {
constexpr const char* kDefault = VLMTToolbarButtonIconIdDefault;
// Names the image, while the key comes from another pattern in the ids header; the two differ in
// their prefix.
constexpr const char* kMicLevelImageFormat = "v2_new_toolbar_mic_active_%d";

// Entry for a button with one face under the default icon id; image kind and level flag keep the
// struct's defaults.
VLMTToolbarButtonEntry single(const char* buttonId, const char* imageName) {
  return {buttonId, {{kDefault, imageName}}};
}
}  // namespace

// The reference stays valid for the rest of the program, because the table is a static local built
// on the first call; C++ makes that first build happen once even with several threads.
const std::vector<VLMTToolbarButtonEntry>& VLMTToolbarButtonTable() {
  using Images = VLMTToolbarButtonImages;
  // Fields go by position: button id, faces, image kind, microphone-level flag. An entry that sets
  // the flag must therefore spell out the image kind too. Button ids must not repeat, since the
  // builder files by id and a later entry would replace an earlier one. A null image name asks for
  // an icon set without an image.
  static const std::vector<VLMTToolbarButtonEntry> table = {
      {VLMTToolbarButtonPigmentIdAudio,
       {{VLMTToolbarButtonIconIdAudioUnmuteTele, "v2_new_toolbar_unmute_tele"},
        {VLMTToolbarButtonIconIdAudioMuteTele, "v2_join_meeting_preview_mute_tele"},
        {VLMTToolbarButtonIconIdAudioUnmuteVoip, "v2_new_toolbar_unmute_voip"},
        {VLMTToolbarButtonIconIdAudioMuteVoip, "v2_new_toolbar_mute_voip"},
        {VLMTToolbarButtonIconIdAudioEmpty, "v2_new_toolbar_noaudio"},
        {VLMTToolbarButtonIconIdAudioMicDisabled, "v2_new_toolbar_mic_disabled"},
        {VLMTToolbarButtonIconIdAudioSyncTimeout, "v2_toolbar_audio_timeout"}},
       Images::kSvg,
       true},
      {VLMTToolbarButtonPigmentIdAudioSidekickMic,
       {{VLMTToolbarButtonIconIdAudioSidekickMicUnmuted, "v2_new_toolbar_mute_voip"},
        {VLMTToolbarButtonIconIdAudioSidekickMicMuted, "v2_new_toolbar_unmute_voip"}},
       Images::kSvg,
       true},
      {VLMTToolbarButtonPigmentIdAudioSidekickSpeaker,
       {{VLMTToolbarButtonIconIdAudioSidekickSpeakerOff, "v2_new_toolbar_audio_sidekick_speaker_off"},
        {VLMTToolbarButtonIconIdAudioSidekickSpeakerOn, "v2_new_toolbar_audio_sidekick_speaker_on"}}},
      {VLMTToolbarButtonPigmentIdVideo,
       {{VLMTToolbarButtonIconIdVideoStop, "v2_new_toolbar_stop_video"},
        {VLMTToolbarButtonIconIdVideoStart, "v2_new_toolbar_start_video"}}},
      single(VLMTToolbarButtonPigmentIdSecurity, "v2_new_toolbar_security"),
      single(VLMTToolbarButtonPigmentIdParticipants, "v2_new_toolbar_participant"),
      {VLMTToolbarButtonPigmentIdChat, {{VLMTToolbarButtonIconIdChat, "v2_new_toolbar_simple_chat"}}},
      single(VLMTToolbarButtonPigmentIdWhiteShare, "v2_new_toolbar_share_white"),
      single(VLMTToolbarButtonPigmentIdWhiteSharing, "v2_new_toolbar_share_white_sharing"),
      single(VLMTToolbarButtonPigmentIdPauseShare, "v2_new_fit_toolbar_pause"),
      single(VLMTToolbarButtonPigmentIdResumeShare, "v2_new_fit_toolbar_resume"),
      single(VLMTToolbarButtonPigmentIdAnnotate, "v2_new_fit_toolbar_annotate"),
      single(VLMTToolbarButtonPigmentIdRemoteControl, "v2_new_fit_toolbar_mouse"),
      single(VLMTToolbarButtonPigmentIdSlideControl, "v2_new_fit_toolbar_slide_control"),
      single(VLMTToolbarButtonPigmentIdQA, "v2_new_toolbar_qa"),
      single(VLMTToolbarButtonPigmentIdPolling, "v2_new_toolbar_polling"),
      single(VLMTToolbarButtonPigmentIdBilling, "v2_new_toolbar_billing"),
      single(VLMTToolbarButtonPigmentIdBroadcast, "v2_new_fit_toolbar_broadcast"),
      {VLMTToolbarButtonPigmentIdRecording,
       {{kDefault, "v2_new_toolbar_record"}, {VLMTToolbarButtonIconIdRecording, "v2_new_toolbar_recording"}}},
      {VLMTToolbarButtonPigmentIdBO,
       {{VLMTToolbarButtonIconIdBONew, "v2_new_toolbar_bo_new"},
        {VLMTToolbarButtonIconIdBOAskHelp, "v2_new_toolbar_bo_ask"},
        {VLMTToolbarButtonIconIdBOJoinNew, "v2_new_toolbar_bo_join_new"}}},
      single(VLMTToolbarButtonPigmentIdGR, "v2_new_toolbar_greenRoom"),
      single(VLMTToolbarButtonPigmentIdCC, "v2_new_toolbar_cc"),
      single(VLMTToolbarButtonPigmentIdTranscript, "v2_new_toolbar_transcript"),
      single(VLMTToolbarButtonPigmentIdSettings, "v2_new_toolbar_settings"),
      single(VLMTToolbarButtonPigmentIdVHSwithToDevice, "v2_new_toolbar_transfer_to_my_device"),
      single(VLMTToolbarButtonPigmentIdVHSwithToRoom, "v2_new_toolbar_transfer_to_room"),
      single(VLMTToolbarButtonPigmentIdVHConnectToRoom, "v2_new_toolbar_connect_to_room"),
      single(VLMTToolbarButtonPigmentIdLivestream, "v2_new_fit_toolbar_livestream"),
      single(VLMTToolbarButtonPigmentIdIncomingStream, "v2_new_toolbar_incoming_stream"),
      {VLMTToolbarButtonPigmentIdVeltIQ, {{kDefault, "new_toolbar_aik2"}}, Images::kBitmap},
      single(VLMTToolbarButtonPigmentIdSupport, "v2_new_toolbar_support"),
      {VLMTToolbarButtonPigmentIdInterpretation,
       {{kDefault, "v2_new_toolbar_interpretation"}, {VLMTToolbarButtonIconIdInterpretLanguage, nullptr}}},
      single(VLMTToolbarButtonPigmentIdReaction, "v2_new_toolbar_reactions"),
      {VLMTToolbarButtonPigmentIdRaiseHand,
       {{VLMTToolbarButtonIconIdRaiseHand, "v2_new_toolbar_hand"},
        {VLMTToolbarButtonIconIdLowerHand, "v2_new_toolbar_lower_hand"}}},
      single(VLMTToolbarButtonPigmentIdVeltApp, "v2_new_toolbar_vapp"),
      single(VLMTToolbarButtonPigmentIdUnifyWebview, "v2_new_toolbar_vapp"),
      single(VLMTToolbarButtonPigmentIdAISalesAssist, "v2_new_toolbar_ai_sales_assist"),
      single(VLMTToolbarButtonPigmentIdMore, "v2_new_toolbar_more"),
      single(VLMTToolbarButtonPigmentIdShowMeeting, "v2_new_toolbar_show_meeting"),
      single(VLMTToolbarButtonPigmentIdHideMeeting, "v2_new_toolbar_hide_meeting"),
      single(VLMTToolbarButtonPigmentIdMoreFeatures, "v2_new_toolbar_more_features"),
      single(VLMTToolbarButtonPigmentIdWhiteboard, "v2_new_toolbar_whiteboard"),
      single(VLMTToolbarButtonPigmentIdMeetingInfo, "v2_new_toolbar_meeting_info"),
      single(VLMTToolbarButtonPigmentIdNotes, "v2_new_toolbar_notes"),
      single(VLMTToolbarButtonPigmentIdSideCar, "v2_new_toolbar_sidecar"),
      single(VLMTToolbarButtonPigmentIdEnterSidekick, "v2_new_toolbar_sidekick_off"),
      single(VLMTToolbarButtonPigmentIdLeaveSidekick, "v2_new_toolbar_sidekick_on"),
      {VLMTToolbarButtonPigmentIdImprovedSidekick, {}, Images::kNone},
      single(VLMTToolbarButtonPigmentIdDoc, "v2_new_toolbar_docs"),
      single(VLMTToolbarButtonPigmentIdHub, "v2_new_toolbar_hub"),
      single(VLMTToolbarButtonPigmentIdRoomController, "v2_toolbar_roomController"),
      single(VLMTToolbarButtonPigmentIdMediaStream, "v2_toolbar_media_stream"),
      single(VLMTToolbarButtonPigmentIdClinicalNote, "v2_new_toolbar_clinical_note"),
      single(VLMTToolbarButtonPigmentIdVoiceTranslation, "v2_new_toolbar_voice_translation"),
      {VLMTToolbarButtonPigmentIdLeave,
       {{VLMTToolbarButtonIconIdLeave, "v2_new_toolbar_leave"}, {VLMTToolbarButtonIconIdEnd, "v2_new_toolbar_end"}}},
      single(VLMTToolbarButtonPigmentIdShareLayout, "v2_new_fit_toolbar_share_layout"),
      single(VLMTToolbarButtonPigmentIdCertifications, "v2_certifications_toolbar_icon"),
      single(VLMTToolbarButtonPigmentIdStudioRecording, "v2_new_toolbar_studio_recording"),
  };
  return table;
}

std::shared_ptr<VLMTButtonIcons> VLMTButtonIconsWithImage(const std::shared_ptr<NSImage>& image, bool useDarkImage) {
  auto icons = std::make_shared<VLMTButtonIcons>();
  // Only the toolbar face is darkened. The icon and normal icon share this one object.
  auto face = useDarkImage ? vl_darkImage(image) : image;
  icons->setIcon(face);
  icons->setNormalIcon(face);
  // Keeps the image as passed in, whatever useDarkImage says.
  icons->setMorePanelIcon(image);
  return icons;
}

// Returns a new map with one pigment per table entry, including entries without icons. makePigment
// must hold a callable: calling an empty std::function throws std::bad_function_call.
VLMTButtonPigmentMap VLMTBuildToolbarItemPigments(
    const std::function<std::shared_ptr<VLMTButtonPigment>()>& makePigment, bool useDarkImage) {
  VLMTButtonPigmentMap pigments;
  for (const auto& entry : VLMTToolbarButtonTable()) {
    // The factory must return a separate object on each call. With one shared pigment, each
    // setButtonIcons call would act on the same object and buttons could not keep their own icons.
    // It must not be null for an entry with images, as it is used below without a check.
    auto pigment = makePigment();
    // For kNone, setButtonIcons is not called at all, so the pigment stays just as the factory
    // made it. The level flag is not looked at either.
    if (entry.images != VLMTToolbarButtonImages::kNone) {
      const bool bitmap = entry.images == VLMTToolbarButtonImages::kBitmap;
      VLMTButtonIconsMap icons;
      for (const auto& face : entry.faces) {
        // Tested before loading, so a null name does not reach the image loader. The key is still
        // added, which lets a lookup find an icon set for the face.
        if (!face.imageName) {
          icons[face.iconId] = std::make_shared<VLMTButtonIcons>();
          continue;
        }
        auto image = bitmap ? resourceImage(face.imageName) : resourceSvgImage(face.imageName);
        // Bitmaps are left out of darkening: with useDarkImage true, an SVG face goes through
        // vl_darkImage while VeltIQ's bitmap is used as it is.
        icons[face.iconId] = VLMTButtonIconsWithImage(image, useDarkImage && !bitmap);
      }
      // Adds one face per level, from 0 up to VLMTToolbarMicLevelCount - 1, beside the fixed
      // faces. Level 3 files the image "v2_new_toolbar_mic_active_3" under "toolbar_mic_active_3".
      // These images are loaded as SVG whatever the entry's image kind.
      if (entry.micLevelFaces)
        for (int level = 0; level < VLMTToolbarMicLevelCount; ++level)
          icons[NSStringWithFormat(VLMTToolbarButtonIconIdAudioMicActiveKeyFormatString, level)] =
              VLMTButtonIconsWithImage(resourceSvgImage(NSStringWithFormat(kMicLevelImageFormat, level)), useDarkImage);
      // Called once the map is complete, because the move gives its contents away.
      pigment->setButtonIcons(std::move(icons));
    }
    // Filed for kNone entries too, so a lookup by button id finds a pigment even where there are
    // no icons.
    pigments[entry.buttonId] = std::move(pigment);
  }
  return pigments;
}
