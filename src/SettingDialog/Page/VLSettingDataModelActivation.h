#pragma once

class CVUISettingDataModel;

// Activates a panel's data model: refreshes it every time and initialises it
// only while it lacks its initialised mark, which it then gets. The mark lives
// in the model, so the initialisation runs once per process across tabs and
// pages. Nil does nothing.
void VLSettingActivateDataModel(CVUISettingDataModel* model);
