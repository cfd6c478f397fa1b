#pragma once

#include <string>
#include <vector>

// The realistic-avatar wizard's pages as the folded commands (ra, ra-click,
// ra-key, ra-page, ra-host) print them: each prints the page of its kind on
// screen, the wizard's or the one ra-page shows alone, in that page's own
// printout, and answers NO when none is shown. ra-click and ra-key call the
// pages' hooks themselves (VeltHostRealisticAvatar.h).

// Steps 1 and 6 (VeltHostRAStepsCommands.cpp).
bool VeltHostRAStepsPrint();
// Step 2 (VeltHostRealisticAvatarPhotoCommands.cpp).
bool VeltHostRAPhotoPrint();
// Steps 3, 4, 7, 8 and 9 (VeltHostRAPagesCommands.cpp); width resizes the
// page's window; the host fact plays preview-ready, force-update, frame-size.
bool VeltHostRAPagesPrint();
bool VeltHostRAPagesWidth(double width);
bool VeltHostRAPagesHostFact(const std::vector<std::string>& arguments);
// Step 5 (VeltHostRAVerifyIdentityCommands.cpp).
bool VeltHostRAVerifyPrint();
// The host facts ra-host hands on: "generated <result> [type index]", the
// service's result reaching the flow (VeltHostRealisticAvatarFlowCommands.cpp);
// "face <finding>", what the next face checks of a photo find
// (VeltHostRealisticAvatarPhotoCommands.cpp).
bool VeltHostRAFlowGenerated(const std::vector<std::string>& arguments);
bool VeltHostRAPhotoFaceFinding(const std::string& finding);
