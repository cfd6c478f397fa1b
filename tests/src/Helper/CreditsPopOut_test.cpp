#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FacadeTestSupport.h"
#include "Helper/VLCreditsPopOutWndHelper.h"
#include "Plover/Controls.h"
#include "Plover/UnifyWebViewStore.h"
#include "Plover/VeltDALStore.h"

using app_controls::PTAppSource;

namespace {
constexpr const char* kToken = "tok-5ecret-9f1e";
constexpr const char* kUrl = "https://www.example.com/credits";

class CreditsPopOutTest : public FacadeTest {
 protected:
  CreditsPopOutTest() {
    facts().webAccessToken = kToken;
    facts().webHostAddress = "https://www.example.com";
  }
  static UnifyWebViewStore& webViews() { return UnifyWebViewStore::shared(); }
  static std::size_t requests() { return app_controls::webDataRequests().size(); }
};
}  // namespace

TEST_F(CreditsPopOutTest, RequestGoesOutAtMostOncePerFiveMinutes) {
  VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded();
  ASSERT_EQ(requests(), 1u);
  auto first = app_controls::webDataRequests()[0];
  EXPECT_EQ(first.first, std::vector<std::string>{"aiCreditInfo"});
  EXPECT_EQ(first.second, "");

  env_.fastForwardBySeconds(299);
  VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded();
  EXPECT_EQ(requests(), 1u);
  env_.fastForwardBySeconds(1);
  VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded();
  EXPECT_EQ(requests(), 2u);

  VLCreditsPopOutWndHelper::reset();
  VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded();
  EXPECT_EQ(requests(), 3u);
}

TEST_F(CreditsPopOutTest, MissingWebServiceRecordsNothingSoTheNextCallTriesAgain) {
  setPresent(PTAppSource::WebService, false);
  VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded();
  EXPECT_EQ(requests(), 0u);
  setPresent(PTAppSource::WebService, true);
  env_.fastForwardBySeconds(1);
  VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded();
  EXPECT_EQ(requests(), 1u);
}

TEST_F(CreditsPopOutTest, PopupOpensOnceSignedInAndReopensAfterTheUserClosesIt) {
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::string("AI Credits"));
  auto windows = webViews().openWindows();
  ASSERT_EQ(windows.size(), 1u);
  const auto window = windows[0];
  EXPECT_EQ(window.config.url, kUrl);
  EXPECT_EQ(window.config.title, "AI Credits");
  EXPECT_EQ(window.config.contentWidth, 790);
  EXPECT_EQ(window.config.contentHeight, 366);
  EXPECT_EQ(window.sinkCount, 1u);
  ASSERT_EQ(window.cookies.size(), 1u);
  const auto& cookie = window.cookies[0];
  EXPECT_EQ(cookie.name, "vak");
  EXPECT_EQ(cookie.value, kToken);
  EXPECT_EQ(cookie.domain, ".example.com");
  EXPECT_EQ(cookie.path, "/");
  EXPECT_TRUE(cookie.secure);
  EXPECT_TRUE(cookie.httpOnly);

  // Showing again brings the open window forward.
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  EXPECT_EQ(webViews().createCount(), 1);
  EXPECT_EQ(webViews().openWindows()[0].frontCount, 1);

  webViews().closeByUser(window.id);
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  windows = webViews().openWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_NE(windows[0].id, window.id);
  EXPECT_EQ(windows[0].config.title, "");
  EXPECT_EQ(windows[0].sinkCount, 1u);

  VLCreditsPopOutWndHelper::closeCreditsPopup();
  EXPECT_TRUE(webViews().openWindows().empty());
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  EXPECT_EQ(webViews().createCount(), 3);
  VLCreditsPopOutWndHelper::reset();
  EXPECT_TRUE(webViews().openWindows().empty());

  // The token reached the cookies, and no log line.
  EXPECT_TRUE(env_.logContains("SetCookie vak domain=.example.com"));
  EXPECT_FALSE(env_.logContains(kToken));
}

TEST_F(CreditsPopOutTest, CookieDomainComesFromTheLastTwoLabelsOfAnHttpsHost) {
  struct Case {
    const char* address;
    const char* domain;  // nullptr: no window
  } cases[] = {
      {"https://a.b.example.com/path", ".example.com"},
      {"https://www.example.com:8443/x", ".example.com"},
      {"https://example.com", ".example.com"},
      {"https://localhost", nullptr},
      {"http://www.example.com", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    webViews().reset();
    facts().webHostAddress = c.address;
    VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
    auto windows = webViews().openWindows();
    if (!c.domain) {
      EXPECT_TRUE(windows.empty());
      continue;
    }
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0].cookies.size(), 1u);
    EXPECT_EQ(windows[0].cookies[0].domain, c.domain);
    VLCreditsPopOutWndHelper::closeCreditsPopup();
  }
}

TEST_F(CreditsPopOutTest, NoWindowWithoutUrlTokenServiceOrFoundWindow) {
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(std::nullopt, std::string("t"));
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(std::string(), std::string("t"));
  EXPECT_EQ(webViews().createCount(), 0);

  facts().webAccessToken.clear();
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  EXPECT_EQ(webViews().createCount(), 0);
  facts().webAccessToken = kToken;

  setPresent(PTAppSource::WebService, false);
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  EXPECT_EQ(webViews().createCount(), 0);
  setPresent(PTAppSource::WebService, true);

  webViews().setPresent(false);
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  VLCreditsPopOutWndHelper::closeCreditsPopup();
  webViews().setPresent(true);
  EXPECT_EQ(webViews().createCount(), 0);

  // A window gone right after creation leaves no stale id: the next show
  // creates a window rather than looking for the lost one.
  webViews().setCreatedWindowVanishes(true);
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  EXPECT_EQ(webViews().createCount(), 1);
  webViews().setCreatedWindowVanishes(false);
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(kUrl, std::nullopt);
  EXPECT_EQ(webViews().createCount(), 2);
  EXPECT_EQ(webViews().openWindows().size(), 1u);
}

TEST_F(CreditsPopOutTest, CreditRecordComesFromTheUserProfileModel) {
  AICreditInfo_s info;
  info.state = 1;
  info.used = 12.5;
  info.total = 100;
  info.detailUrl = kUrl;
  info.reserved = 7;
  plover_controls::setAICreditInfo(info);
  auto read = VLCreditsPopOutWndHelper::currentAICreditInfo();
  EXPECT_EQ(read.state, 1);
  EXPECT_EQ(read.used, 12.5);
  EXPECT_EQ(read.total, 100);
  EXPECT_EQ(read.detailUrl.str(), kUrl);
  EXPECT_EQ(read.reserved, 7);

  plover_controls::setUserProfileModelPresent(false);
  EXPECT_EQ(VLCreditsPopOutWndHelper::currentAICreditInfo().state, 0);
  plover_controls::setUserProfileModelPresent(true);
  plover_controls::setDALManagerPresent(false);
  auto zero = VLCreditsPopOutWndHelper::currentAICreditInfo();
  EXPECT_EQ(zero.state, 0);
  EXPECT_EQ(zero.total, 0);
  EXPECT_TRUE(zero.detailUrl.IsEmpty());
}

TEST(CreditsSafeCreditTest, TruncatesAndClamps) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::int64_t expected;
  } cases[] = {
      {12.9, 12},
      {-3.5, 0},
      {0, 0},
      {std::nan(""), 0},
      {-inf, 0},
      {inf, INT64_MAX},
      {1e300, INT64_MAX},
      {9.2e18, 9200000000000000000LL},
  };
  for (const auto& c : cases) EXPECT_EQ(VLCreditsPopOutWndHelper::safeCreditLL(c.value), c.expected) << c.value;
}
