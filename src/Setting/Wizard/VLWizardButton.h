#pragma once

#include <memory>
#include <string>

class VLButton;

// The wizard pages' answer buttons: a kit button of the colour style, titled
// with the localized key and sized to its title.
std::shared_ptr<VLButton> vl_wizardButton(int colorStyle, const std::string& titleKey);
