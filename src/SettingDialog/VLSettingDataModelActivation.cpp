/*
 * Refreshes a data model on each activation, but initialises it only until it is marked
 * initialised.
 */
#include "SettingDialog/VLSettingDataModelActivation.h"

#include "Curlew/CSettingDataModelBase.h"

void VLSettingActivateDataModel(CSettingDataModelBase* model) {
  if (!model) return;
  model->Refresh();
  if (model->IsInitialized()) return;
  model->Initialize();
  model->SetInitialized(true);
}
