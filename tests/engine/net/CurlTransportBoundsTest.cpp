// The real transport against servers that misbehave on purpose: every
// exchange ends once, within its time-out, with a reply no larger than its
// limit, and the connection to a server that would go on for ever is closed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <zlib.h>

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpService.h"
#include "support/NetLoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpFailure;

using testnet::scripts::Answer;
using testnet::scripts::Endless;

constexpr std::size_t kMiB = 1024 * 1024;

std::string Gzip(const std::string& data) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  // deflateBound gives the largest size the output can reach, so a single deflate call with
  // Z_FINISH is enough and no loop is needed.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  // The buffer was sized for the worst case, so it is cut to the bytes really written.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Content-Length counts the compressed bytes. Repeated zeros shrink to about a thousandth, so a
// reply that is small on the wire can still pass the limit once inflated.
std::string GzipReply(std::size_t inflatedBytes) {
  const std::string body = Gzip(std::string(inflatedBytes, '0'));
  return "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The rows below fill this by position, so the order of the fields matters. The defaults suit a
// failed exchange: status 0, no body and the request's normal limit.
struct HostileCase {
  const char* name;
  testnet::RawLoopbackServer::Script script;
  HttpFailure failure;
  int status = 0;              // when answered
  std::size_t bodyBytes = 0;   // when answered
  bool goesOnForEver = false;  // the client must be the one to hang up
  std::size_t maxReplyBytes = engine::HttpRequest::kDefaultMaxReplyBytes;
};

TEST(CurlTransportBounds, HostileServersEndEachExchangeOnceAndBounded) {
  const std::string longText(30 * 1024, 'x');
  // The rows pair each server script with the one failure expected. Broken or endless headers and
  // cut bodies count as connection failures, while too many body bytes give TooLarge. That holds
  // whether the bytes arrive, are only announced (here 1099511627776, a TiB) or appear on
  // inflating. The two gzip rows put the default limit between 1 and 16 MiB.
  const std::vector<HostileCase> cases = {
      {"30 KB status line",
       Answer("HTTP/1.1 200 " + longText + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"),
       HttpFailure::None, 200, 2},
      {"30 KB of no status line", Answer(longText + "\r\n\r\n"), HttpFailure::Connection},
      {"header line past the library's bound",
       Answer("HTTP/1.1 200 OK\r\nX-Big: " + std::string(200 * 1024, 'h') +
              "\r\nContent-Length: 0\r\n\r\n"),
       HttpFailure::Connection},
      {"endless header lines",
       Endless("HTTP/1.1 200 OK\r\n", "X-More: " + std::string(1000, 'h') + "\r\n"),
       HttpFailure::Connection, 0, 0, true},
      {"endless chunked body", testnet::scripts::EndlessChunked(), HttpFailure::TooLarge, 0, 0,
       true},
      {"endless chunked body under a small limit", testnet::scripts::EndlessChunked(),
       HttpFailure::TooLarge, 0, 0, true, 64 * 1024},
      {"length announced past the limit",
       Endless("HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\n\r\n",
               std::string(0x1000, 'l')),
       HttpFailure::TooLarge, 0, 0, true},
      {"gzip reply inflating past the limit", Answer(GzipReply(16 * kMiB)), HttpFailure::TooLarge},
      {"gzip reply within the limit", Answer(GzipReply(kMiB)), HttpFailure::None, 200, kMiB},
      {"reset mid-body",
       testnet::scripts::AnswerThenReset("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" +
                                         std::string(1000, 'r')),
       HttpFailure::Connection},
      {"close mid-body",
       Answer("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(1000, 'r')),
       HttpFailure::Connection},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own server and service, so no connection or late reply carries over into
    // the next.
    testnet::RawLoopbackServer server(c.script);
    engine::HttpService service(std::make_unique<engine::CurlTransport>());
    engine::HttpRequest request;
    request.url = server.Base() + "Zavek/test.php";
    // The endless cases expect TooLarge or Connection, not TimedOut, so the size bounds have to
    // end them well before this.
    request.timeout = 20s;
    request.maxReplyBytes = c.maxReplyBytes;
    const auto got = testnet::ExchangeAll(service, request);
    // All replies are collected, so a callback that ran twice would show here as well as one that
    // never ran.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].failure, c.failure) << got[0].error;
    EXPECT_EQ(got[0].status, c.status);
    EXPECT_EQ(got[0].body.size(), c.bodyBytes);
    if (c.goesOnForEver) {
      EXPECT_TRUE(server.WaitForPeerClosed(1, 10s)) << "the connection was left open";
      // The server is stopped before its count of sent bytes is read.
      server.Stop();
      // What was written fits the limit plus what the sockets buffer on the
      // way; the server would have gone on to its own budget of a GiB.
      EXPECT_LT(server.sentTotal(), c.maxReplyBytes + 64 * kMiB);
    }
  }
}

TEST(CurlTransportBounds, SlowDripsTimeOutAndLeaveNoOneWaiting) {
  testnet::RawLoopbackServer drip(&testnet::scripts::SlowDrip);
  testnet::LoopbackServer healthy;
  healthy.server().Get("/Zavek/test.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"result":1})", "application/json");
  });
  healthy.Start();
  engine::HttpService service(std::make_unique<engine::CurlTransport>());

  // The callbacks add to this list from inside Deliver or an exchange, so its size tells how many
  // slow requests have ended.
  std::vector<engine::HttpResponse> drips;
  for (int i = 0; i < 4; ++i) {
    engine::HttpRequest slow;
    slow.url = drip.Base() + "Zavek/test.php";
    slow.timeout = 400ms;
    service.Send(slow, [&drips](const engine::HttpResponse& r) { drips.push_back(r); });
  }
  engine::HttpRequest fine;
  fine.url = healthy.Base() + "Zavek/test.php";
  fine.timeout = 10s;
  // This runs on the same service while the slow requests are open, so it shows that they do not
  // hold up others.
  const auto first = testnet::Exchange(service, fine);
  EXPECT_EQ(first.failure, HttpFailure::None);
  EXPECT_EQ(first.body, R"({"result":1})");

  // WaitForReply only waits; Deliver is what runs the callbacks. The loop gives up after 400
  // rounds of at most 50 ms, about 20 seconds, so lost replies fail the test and do not hang it.
  for (int i = 0; i < 400 && drips.size() < 4; ++i) {
    service.WaitForReply(50ms);
    service.Deliver();
  }
  ASSERT_EQ(drips.size(), 4u);
  for (const auto& r : drips) EXPECT_EQ(r.failure, HttpFailure::TimedOut);
  // The time-out ended the transfers themselves, not only their callbacks.
  EXPECT_TRUE(drip.WaitForPeerClosed(4, 10s)) << drip.peerClosedCount() << " of 4 closed";

  const auto second = testnet::Exchange(service, fine);
  EXPECT_EQ(second.failure, HttpFailure::None);
  // Still four after another exchange: no slow request was reported a second time.
  EXPECT_EQ(drips.size(), 4u);
}

// A certificate for 127.0.0.1 that nobody vouches for.
struct SelfSigned {
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // The stored number is one less than the version, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so the certificate is in date during the test.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This points into the certificate, so the entry added next changes the subject directly and
    // the name must not be freed here.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // The issuer is the certificate's own subject, which is what makes it self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above; a later change would
    // make it invalid.
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  // The destructor frees both pointers, so a copy would free them twice.
  SelfSigned(const SelfSigned&) = delete;
  SelfSigned& operator=(const SelfSigned&) = delete;

  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

TEST(CurlTransportBounds, SelfSignedCertificateIsRefused) {
  SelfSigned identity;
  // The identity is declared before the server and so outlives it.
  testnet::LoopbackServer server(std::make_unique<httplib::SSLServer>(identity.cert, identity.key));
  int hits = 0;
  server.server().Get("/Zavek/test.php", [&hits](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("{}", "application/json");
  });
  server.Start();
  engine::HttpService service(std::make_unique<engine::CurlTransport>());
  engine::HttpRequest request;
  request.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/Zavek/test.php";
  request.timeout = 10s;
  const auto r = testnet::Exchange(service, request);
  EXPECT_EQ(r.failure, HttpFailure::Tls);
  // The handler that raises the count runs on the server's side, so the server is stopped before
  // the count is read.
  server.Stop();
  // The refusal has to come during the handshake, before any request reaches the handler.
  EXPECT_EQ(hits, 0);
}

}  // namespace
