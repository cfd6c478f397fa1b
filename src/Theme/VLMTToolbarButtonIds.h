/*
 * Defines the strings that tie the toolbar button table to the code that looks buttons up. A
 * lookup takes two steps: a button id finds the pigment in a theme's item pigments, then an icon
 * id finds one face in that pigment's icon sets. VLMTToolbarButtonTable uses these constants for
 * both kinds of key, so a button or face added here also needs an entry there before a theme holds
 * anything for it. The ids are C strings: compare their text, since == on two const char* values
 * compares addresses.
 */
#pragma once

// The meeting window's names for toolbar buttons and their faces.

// Button ids, the keys of a toolbar theme's item pigments, in build order.
inline constexpr const char* VLMTToolbarButtonPigmentIdAudio = "Audio";
// Has its own unmuted and muted faces and, like Audio, the microphone-level faces.
inline constexpr const char* VLMTToolbarButtonPigmentIdAudioSidekickMic = "AudioSidekickMic";
inline constexpr const char* VLMTToolbarButtonPigmentIdAudioSidekickSpeaker = "AudioSidekickSpeaker";
inline constexpr const char* VLMTToolbarButtonPigmentIdVideo = "Video";
inline constexpr const char* VLMTToolbarButtonPigmentIdSecurity = "Security";
inline constexpr const char* VLMTToolbarButtonPigmentIdParticipants = "Participants";
// Its single face is filed under VLMTToolbarButtonIconIdChat, not under the default icon id.
inline constexpr const char* VLMTToolbarButtonPigmentIdChat = "Chat";
inline constexpr const char* VLMTToolbarButtonPigmentIdWhiteShare = "WhiteShare";
inline constexpr const char* VLMTToolbarButtonPigmentIdWhiteSharing = "WhiteSharing";
inline constexpr const char* VLMTToolbarButtonPigmentIdPauseShare = "PauseShare";
inline constexpr const char* VLMTToolbarButtonPigmentIdResumeShare = "ResumeShare";
inline constexpr const char* VLMTToolbarButtonPigmentIdAnnotate = "Annotate";
inline constexpr const char* VLMTToolbarButtonPigmentIdRemoteControl = "RemoteControl";
inline constexpr const char* VLMTToolbarButtonPigmentIdSlideControl = "SlideControl";
// The value is not the constant's suffix: the key holds an ampersand, so use the constant rather
// than building the text from its name.
inline constexpr const char* VLMTToolbarButtonPigmentIdQA = "Q&A";
inline constexpr const char* VLMTToolbarButtonPigmentIdPolling = "Polling";
inline constexpr const char* VLMTToolbarButtonPigmentIdBilling = "Billing";
inline constexpr const char* VLMTToolbarButtonPigmentIdBroadcast = "Broadcast";
// Two faces: the default one and VLMTToolbarButtonIconIdRecording.
inline constexpr const char* VLMTToolbarButtonPigmentIdRecording = "Recording";
// Has three faces and none under the default icon id, so a lookup with "default" finds nothing for
// this button.
inline constexpr const char* VLMTToolbarButtonPigmentIdBO = "BO";
inline constexpr const char* VLMTToolbarButtonPigmentIdGR = "GR";
inline constexpr const char* VLMTToolbarButtonPigmentIdCC = "CC";
inline constexpr const char* VLMTToolbarButtonPigmentIdTranscript = "Transcript";
inline constexpr const char* VLMTToolbarButtonPigmentIdSettings = "Settings";
// The spelling "Swith" is part of the key here and in the next id; changing the value changes the
// key.
inline constexpr const char* VLMTToolbarButtonPigmentIdVHSwithToDevice = "VHSwithToDevice";
inline constexpr const char* VLMTToolbarButtonPigmentIdVHSwithToRoom = "VHSwithToRoom";
inline constexpr const char* VLMTToolbarButtonPigmentIdVHConnectToRoom = "VHConnectToRoom";
inline constexpr const char* VLMTToolbarButtonPigmentIdLivestream = "Livestream";
inline constexpr const char* VLMTToolbarButtonPigmentIdIncomingStream = "IncomingStream";
// The one button whose image the table marks as a bitmap, so it keeps its own image even when dark
// images are asked for.
inline constexpr const char* VLMTToolbarButtonPigmentIdVeltIQ = "VeltIQ";
inline constexpr const char* VLMTToolbarButtonPigmentIdSupport = "Support";
inline constexpr const char* VLMTToolbarButtonPigmentIdInterpretation = "Interpretation";
inline constexpr const char* VLMTToolbarButtonPigmentIdReaction = "Reaction";
inline constexpr const char* VLMTToolbarButtonPigmentIdRaiseHand = "RaiseHand";
inline constexpr const char* VLMTToolbarButtonPigmentIdVeltApp = "VeltApp";
// The value ends in "WebView" with a capital V, unlike the constant's name. The table gives this
// button the same image as VeltApp.
inline constexpr const char* VLMTToolbarButtonPigmentIdUnifyWebview = "UnifyWebView";
inline constexpr const char* VLMTToolbarButtonPigmentIdAISalesAssist = "AISalesAssist";
inline constexpr const char* VLMTToolbarButtonPigmentIdMore = "More";
inline constexpr const char* VLMTToolbarButtonPigmentIdShowMeeting = "ShowMeeting";
inline constexpr const char* VLMTToolbarButtonPigmentIdHideMeeting = "HideMeeting";
inline constexpr const char* VLMTToolbarButtonPigmentIdMoreFeatures = "MoreFeatures";
inline constexpr const char* VLMTToolbarButtonPigmentIdWhiteboard = "Whiteboard";
inline constexpr const char* VLMTToolbarButtonPigmentIdMeetingInfo = "MeetingInfo";
inline constexpr const char* VLMTToolbarButtonPigmentIdNotes = "Notes";
inline constexpr const char* VLMTToolbarButtonPigmentIdSideCar = "SideCar";
inline constexpr const char* VLMTToolbarButtonPigmentIdEnterSidekick = "EnterSidekick";
inline constexpr const char* VLMTToolbarButtonPigmentIdLeaveSidekick = "LeaveSidekick";
// Gets a pigment but no icon sets from the table.
inline constexpr const char* VLMTToolbarButtonPigmentIdImprovedSidekick = "ImprovedSidekick";
inline constexpr const char* VLMTToolbarButtonPigmentIdDoc = "Doc";
inline constexpr const char* VLMTToolbarButtonPigmentIdHub = "Hub";
inline constexpr const char* VLMTToolbarButtonPigmentIdRoomController = "RoomController";
inline constexpr const char* VLMTToolbarButtonPigmentIdMediaStream = "MediaStream";
inline constexpr const char* VLMTToolbarButtonPigmentIdClinicalNote = "ClinicalNote";
inline constexpr const char* VLMTToolbarButtonPigmentIdVoiceTranslation = "VoiceTranslation";
// Faces are filed under the leave and end icon ids, with no default face.
inline constexpr const char* VLMTToolbarButtonPigmentIdLeave = "Leave";
// Begins with a small letter, unlike the other button ids; the case is part of the key.
inline constexpr const char* VLMTToolbarButtonPigmentIdShareLayout = "shareLayout";
inline constexpr const char* VLMTToolbarButtonPigmentIdCertifications = "Certifications";
inline constexpr const char* VLMTToolbarButtonPigmentIdStudioRecording = "StudioRecording";

// Icon ids, the keys of a button pigment's icon sets. The KeyFormatString
// forms make the keys of the microphone-level faces (levels 0 to 9); the other
// two FormatString forms are image-name patterns for the meeting window's own use.
inline constexpr const char* VLMTToolbarButtonIconIdAudioNewMicActiveFormatString = "new_toolbar_mic_active_%d";
inline constexpr const char* VLMTToolbarButtonIconIdAudioSidekickMicLevelFormatString = "new_toolbar_mic_active_%d";
// This id and the six after it are the fixed faces of the Audio button; its microphone-level faces
// are added by a loop.
inline constexpr const char* VLMTToolbarButtonIconIdAudioUnmuteTele = "toolbar_unmute_tele";
inline constexpr const char* VLMTToolbarButtonIconIdAudioMuteTele = "toolbar_mute_tele";
inline constexpr const char* VLMTToolbarButtonIconIdAudioUnmuteVoip = "toolbar_unmute_voip";
inline constexpr const char* VLMTToolbarButtonIconIdAudioMuteVoip = "toolbar_mute_voip";
inline constexpr const char* VLMTToolbarButtonIconIdAudioEmpty = "toolbar_noaudio";
inline constexpr const char* VLMTToolbarButtonIconIdAudioMicDisabled = "toolbar_mic_disabled";
inline constexpr const char* VLMTToolbarButtonIconIdAudioSyncTimeout = "toolbar_audio_sync_timeout";
// The %d takes the level, so level 3 gives the key "toolbar_mic_active_3". The table builder uses
// this pattern for both microphone buttons.
inline constexpr const char* VLMTToolbarButtonIconIdAudioMicActiveKeyFormatString = "toolbar_mic_active_%d";
inline constexpr const char* VLMTToolbarButtonIconIdAudioSidekickMicUnmuted = "toolbar_audio_sidekick_mic_unmuted";
inline constexpr const char* VLMTToolbarButtonIconIdAudioSidekickMicMuted = "toolbar_audio_sidekick_mic_muted";
// Must stay equal to VLMTToolbarButtonIconIdAudioMicActiveKeyFormatString: the Sidekick
// microphone's level faces are filed with that pattern, and a different text here would look up
// keys that do not exist.
inline constexpr const char* VLMTToolbarButtonIconIdAudioSidekickMicLevelKeyFormatString = "toolbar_mic_active_%d";
inline constexpr const char* VLMTToolbarButtonIconIdAudioSidekickSpeakerOff = "toolbar_audio_sidekick_speaker_off";
inline constexpr const char* VLMTToolbarButtonIconIdAudioSidekickSpeakerOn = "toolbar_audio_sidekick_speaker_on";
inline constexpr const char* VLMTToolbarButtonIconIdVideoStop = "toolbar_stop_video";
inline constexpr const char* VLMTToolbarButtonIconIdVideoStart = "toolbar_start_video";
// Shared by the many buttons with a single face. Icon ids need to be unique only within one
// button, since each pigment has its own map.
inline constexpr const char* VLMTToolbarButtonIconIdDefault = "default";
inline constexpr const char* VLMTToolbarButtonIconIdChat = "toolbar_simple_chat";
inline constexpr const char* VLMTToolbarButtonIconIdRecording = "recording";
inline constexpr const char* VLMTToolbarButtonIconIdBONew = "toolbar_bo_new";
inline constexpr const char* VLMTToolbarButtonIconIdBOAskHelp = "toolbar_askhelp";
inline constexpr const char* VLMTToolbarButtonIconIdBOJoinNew = "toolbar_joinbo_new";
// The key is present for the Interpretation button but its icon set is made without an image.
inline constexpr const char* VLMTToolbarButtonIconIdInterpretLanguage = "toolbar_interpret_language";
// Spelled with a capital R inside the value; the lower-hand id is all small letters.
inline constexpr const char* VLMTToolbarButtonIconIdRaiseHand = "toolbar_Raise_hand";
inline constexpr const char* VLMTToolbarButtonIconIdLowerHand = "toolbar_lower_hand";
inline constexpr const char* VLMTToolbarButtonIconIdLeave = "toolbar_leave";
inline constexpr const char* VLMTToolbarButtonIconIdEnd = "toolbar_end";
