#pragma once

#include <string>
#include <vector>

// The realistic-avatar wizard's pages as the folded commands (ra, ra-click,
// ra-key, ra-page, ra-set, ra-host) reach them: each shows one alone or
// prints the page of its kind on screen, the wizard's or the one shown
// alone, and answers NO when it refused. The files that know each page
// define them; ra-click and ra-key send the hook's operations themselves.

// Steps 1 and 6 (VeltHostRAStepsCommands.cpp): show one alone ("1", "6
// [realistic|stylized] [photo]", "close"), print.
bool VeltHostRAStepsShow(const std::vector<std::string>& arguments);
bool VeltHostRAStepsPrint();
// Step 2 (VeltHostRealisticAvatarPhotoCommands.cpp).
bool VeltHostRAPhotoShow();
bool VeltHostRAPhotoPrint();
// Steps 3, 4, 7, 8 and 9 (VeltHostRAPagesCommands.cpp); set hands the page
// what the flow would; host plays preview-ready, force-update, frame-size.
bool VeltHostRAPagesShow(int step);
bool VeltHostRAPagesPrint();
bool VeltHostRAPagesSet(const std::vector<std::string>& arguments);
bool VeltHostRAPagesWidth(double width);
bool VeltHostRAPagesHostFact(const std::vector<std::string>& arguments);
// Step 5 (VeltHostRAVerifyIdentityCommands.cpp): show alone or hide.
bool VeltHostRAVerifyShow(bool show);
bool VeltHostRAVerifyPrint();
