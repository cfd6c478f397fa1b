#pragma once

#include <string>

#include "Egret/BskBioInfoVerify.h"
#include "Egret/BskVideoEffects.h"
#include "Plover/CStringT.h"

// The simulated meeting's photorealistic avatars as its video API hands
// them out; reset with the rest of the meeting.
namespace egret_realistic {
int isEffectOpened();
void enableCreateMode(bool enable);
void setPreviewSetting(const Bsk3DAvatarSetting& setting);
int isThirdPartyVirtualCamera(const Bsk::CStringT<char>& deviceID);
// A likeness-check request (none for the disable), recorded with its camera.
int verify(const char* name, const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY* request,
           const Bsk::CStringT<char>& deviceID);
int photoCompliance(void* picture, const tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* area, std::int32_t* status,
                    tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* faceStatus);
int windowPicture(void* windowHandle, void** picture);
void reset();
}  // namespace egret_realistic
