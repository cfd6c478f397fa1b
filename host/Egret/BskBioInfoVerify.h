#pragma once

#include "ps/PSTypes.h"

// The meeting's records of the face checks and the likeness check: the
// same layouts as the settings service's.
using tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT = ps::NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT;
using tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY = ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY;
using tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS = ps::NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS;
using tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_STATUS_CHANGED = ps::PSBioInfoVerifyStatusInfo;
using tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_INTERNAL_ERROR = ps::PSBioInfoVerifyErrorInfo;
