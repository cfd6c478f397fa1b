#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"
#include "Avocet/VLUnifyWebViewDownloadViewPara.h"
#include "Avocet/VLUnifyWebViewErrorPageParam.h"
#include "Avocet/VLUnifyWebViewNavigatePara.h"

class VLUnifyWebViewDelegate;

// A web view of the kit that a page embeds and drives by navigations.
class VLUnifyWebViewProtocol {
 public:
  virtual ~VLUnifyWebViewProtocol() = default;
  virtual void setDelegate(std::weak_ptr<VLUnifyWebViewDelegate> delegate) = 0;
  virtual void setParentView(const std::shared_ptr<NSView>& parent) = 0;
  // The view the web view draws in, nil before it has one.
  virtual std::shared_ptr<NSView> getContainerView() const = 0;
  virtual void configBackgroundColor(const NSColor& color) = 0;
  virtual void addOrUpdateCookie(const std::string& name, const std::string& value, const std::string& domain,
                                 const std::string& path, bool httpOnly, bool isStrictSameSite) = 0;
  virtual void navigate(const VLUnifyWebViewNavigatePara& para) = 0;
  virtual void showErrorPage(std::int64_t pageType, const VLUnifyWebViewErrorPageParam& param) = 0;
  virtual bool isLoading() const = 0;
  virtual void executeJavascript(const std::string& script) = 0;
  virtual void setFocus(bool focus) = 0;
  virtual std::string getUrl() const = 0;
  virtual std::string getHomeUrl() const = 0;
  virtual std::string getGuid() const = 0;
  // The view shown while the web engine is fetched.
  virtual void configureDownloadView(const VLUnifyWebViewDownloadViewPara& para) = 0;
};
