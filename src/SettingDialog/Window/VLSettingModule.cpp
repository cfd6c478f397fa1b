/*
 * Starts the policy observer by requesting its shared instance and discarding the returned handle.
 */
#include "SettingDialog/Window/VLSettingModule.h"

#include "Helper/VLSTPolicyObserver.h"

void VLSettingModule::initModule() { (void)VLSTPolicyObserver::shared(); }
