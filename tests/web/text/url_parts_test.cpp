#include "web/text/url_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string mixed_case_url = "HTTPS://Www.Example.COM:8443/Path/To?q=A#Top";

TEST(UrlHost, TakesTheLowerCasedHost) {
  struct Case {
    std::string url;
    OptionalArg<bool> root_domain_only;
    OptionalArg<bool> keep_port;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {mixed_case_url, {}, {}, "www.example.com"},
      {mixed_case_url, {}, true, "www.example.com:8443"},
      {mixed_case_url, true, {}, "example.com"},
      {mixed_case_url, true, true, "example.com:8443"},
      {mixed_case_url, false, false, "www.example.com"},
      {"http://a.b.c", {}, {}, "a.b.c"},
      {"Www.A.com/x", {}, {}, "www.a.com"},  // no scheme
      {"www.a.com", {}, {}, "www.a.com"},
      {"http://localhost:81/", true, {}, "localhost"},
      {"", {}, {}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(url_host(c.url, c.root_domain_only, c.keep_port), c.expected) << "'" << c.url << "'";
  }
}

TEST(UrlPort, ReadsThePortOrTheSchemeDefault) {
  struct Case {
    std::string url;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {"https://a.com/x", 443},
      {"HTTPS://a.com", 443},
      {"http://a.com/x", 80},
      {"a.com:8080/x", 8080},
      {"http://a.com:8080/x", 8080},
      {mixed_case_url, 8443},
      {"a.com/x", 80},
      {"http://a.com:/x", 0},
      {"http://[::1]:81/", 81},                // the last ":" counts
      {"http://a.com:\xA3\xB8\xA3\xB0/", 80},  // full-width digits
      {"http://a.com:12ab/", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(url_port(c.url), c.expected) << "'" << c.url << "'";
}

TEST(UrlPath, TakesTheRestAfterTheHostInItsOwnCase) {
  struct Case {
    std::string url;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"https://a.com", "/"},
      {"https://a.com/", "/"},
      {mixed_case_url, "/Path/To?q=A#Top"},
      {"http://a.com:8080/p?x=/y", "/p?x=/y"},
      {"a.com/X", "/X"},
      {"", "/"},
      {"http://h/x", "/x"},       // the host also stands inside the scheme
      {"https://t/a?b", "/a?b"},  // ... and here too
      {"http://p.com/q", "/q"},
  };
  for (const auto& c : cases) EXPECT_EQ(url_path(c.url), c.expected) << "'" << c.url << "'";
}

// The helpers know no user information; what they give for such a URL, which
// the clients refuse (url_has_user_info).
TEST(UrlParts, UserInformationIsNotUnderstood) {
  const std::string url = "http://user:pw@host.com:81/p";
  EXPECT_EQ(url_host(url), "user");
  EXPECT_EQ(url_host(url, {}, true), "user:pw@host.com:81");
  EXPECT_EQ(url_port(url), 81);
  EXPECT_EQ(url_path(url), "/p");
  const std::string disguised = "http://127.0.0.1:18765@other.invalid/x";
  EXPECT_EQ(url_host(disguised), "127.0.0.1");
  EXPECT_EQ(url_port(disguised), 18765);
}

TEST(UrlParts, UserInfoIsSeenInTheAuthorityOnly) {
  const struct {
    std::string url;
    bool expected;
  } cases[] = {
      {"http://user:pw@host.com:81/p", true},
      {"http://127.0.0.1:18765@other.invalid/x", true},
      {"HTTPS://u@h", true},
      {"u@h.com/x", true},  // no scheme: the authority starts the URL
      {"http://h.com/a@b", false},
      {"http://h.com?mail=a@b", false},
      {"http://h.com#a@b", false},
      {"http://h.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(url_has_user_info(c.url), c.expected) << "'" << c.url << "'";
}

}  // namespace
