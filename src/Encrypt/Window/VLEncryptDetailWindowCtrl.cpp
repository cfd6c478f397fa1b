#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"

#include "App/VLIMRouterCenterProtocol.h"
#include "Starling/VLRouterCenter.h"

void VLEncryptDetailWindowCtrl::configWindow() {
  VLEncryptBaseWindowCtrl::configWindow();
  if (auto im = VLRouterCenter::shared().singletonForProtocol<VLIMRouterCenterProtocol>())
    im->registerTartget<VLEncryptDetailEventProtocol>(strongSelf(this));
}
