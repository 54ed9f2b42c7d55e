#pragma once

// A web address split into the parts a connection needs. Addresses come from
// settings and the command line, so parsing never throws: anything that is not
// an absolute http or https address gives no value.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // name or address; an IPv6 address keeps its brackets
  int port = 0;        // the explicit port, else 80 or 443
  std::string target;  // path and query, never empty, never with a fragment

  // "scheme://host:port", the form a connection is opened with.
  std::string origin() const;

  static std::optional<Url> Parse(std::string_view address);
};

}  // namespace engine
