/*
 * Obtains the classic theme from VLKitShared, passing its name as the argument.
 */
#include "Starling/VLTheme.h"

#include "Foundation/VLKitShared.h"

std::shared_ptr<VLTheme> VLTheme::classic() { return VLKitShared<VLTheme>(VLThemeNameClassic); }
