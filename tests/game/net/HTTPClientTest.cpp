/*
 * Runs HTTPClient against loopback servers and checks what each reply, failure or time-out becomes
 * in the ResponseData given to the listener. A request can go by POST, by GET or by the
 * asynchronous path, and many tests put the same case through several of these because the paths
 * judge some replies differently. Send starts a request whose listener stores the reply in
 * responses, and StepUntil runs the world's frames until enough replies are in. Handlers run on
 * the server's threads, while listeners must run on the test's own. The last tests call the log
 * and parse functions directly, without a server.
 */
#include "game/net/HTTPClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "support/NetLoopbackServer.h"
#include "support/TestWorld.h"

namespace {

using namespace std::chrono_literals;

// Selects which of the client's three send calls a case goes through. MakeClient also needs it,
// since the asynchronous path works only on a client created for it.
enum class Path { Post, Get, Async };

const char* PathName(Path path) {
  switch (path) {
    case Path::Post:
      return "POST";
    case Path::Get:
      return "GET";
    case Path::Async:
      return "async";
  }
  return "";
}

// A game server on 127.0.0.1 with one script per kind of reply.
class HTTPClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.server();
    // Registers a script for both methods, because the form POST arrives as POST while the other
    // two paths arrive as GET.
    auto both = [&s](const std::string& path, httplib::Server::Handler handler) {
      s.Get(path, handler);
      s.Post(path, handler);
    };
    both("/Zavek/json.php", [this](const httplib::Request&, httplib::Response& res) {
      // Only this script counts its requests, so the count also shows whether the redirect from
      // moved.php was followed.
      ++hits;
      res.set_content(R"({"result":1,"data":"x"})", "application/json");
    });
    both("/Zavek/members.php", [](const httplib::Request&, httplib::Response& res) {
      // The types are swapped on purpose: the number 7 must come out as the text "7", and the text
      // "3" as the number 3. The unknown member in front must not disturb either.
      res.set_content(R"({"other":5,"data":7,"result":"3"})", "application/json");
    });
    both("/Zavek/nomembers.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"other":5})", "application/json");
    });
    both("/Zavek/plain.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>maintenance</html>", "text/html");
    });
    both("/Zavek/empty.php",
         [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    both("/Zavek/created.php", [](const httplib::Request&, httplib::Response& res) {
      res.status = 201;
      res.set_content(R"({"result":1})", "application/json");
    });
    for (int code : {400, 404, 500}) {
      both("/Zavek/code" + std::to_string(code) + ".php",
           [code](const httplib::Request&, httplib::Response& res) {
             res.status = code;
             // The body is well-formed JSON with a result, so a client that judged a reply by its
             // body alone would wrongly report OK for these codes.
             res.set_content(R"({"result":9,"data":"error page"})", "application/json");
           });
    }
    both("/Zavek/moved.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/Zavek/json.php");
    });
    // Echoes the decoded fields, so escaping can be checked from the far side.
    both("/Zavek/echo.php", [](const httplib::Request& req, httplib::Response& res) {
      std::string seen = req.method;
      for (const auto& [key, value] : req.params) seen += "|" + key + "=" + value;
      res.set_content(engine::WriteJson(engine::JsonValue{{"result", 2}, {"data", seen}}),
                      "application/json");
    });
    // Answers with the request line's target as the client wrote it.
    both("/Zavek/target.php", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(engine::WriteJson(engine::JsonValue{{"result", 1}, {"data", req.target}}),
                      "application/json");
    });
    both("/Zavek/big.php", [](const httplib::Request&, httplib::Response& res) {
      // The JSON around the text takes 22 bytes, so the whole body is 100022 bytes, the size that
      // the log test expects.
      res.set_content(R"({"result":1,"data":")" + std::string(100000, 'y') + R"("})",
                      "application/json");
    });
    // All routes are in place before Start, because httplib does not guard its handler lists
    // against changes while requests are being served.
    server.Hang("/Zavek/hang.php");
    server.Start();
  }

  HTTPClient* MakeClient(Path path, std::string host) {
    // Built inactive so that its fields are in place when its creation step runs.
    auto* go = world.CreateObject("HTTPClient");
    go->SetActive(false);
    auto* client = go->AddComponent<HTTPClient>();
    client->host = std::move(host);
    // Read when the object becomes active, which is when the client for the asynchronous path is
    // made. Setting it later does not make one.
    client->useAsyncHttp = path == Path::Async;
    // One second keeps the tests that wait for a time-out short. A test that needs longer raises
    // it on its own client.
    client->timeoutSeconds = 1;
    go->SetActive(true);
    return client;
  }
  // The client appends the method name and ".php" directly, so the closing slash is needed: "json"
  // becomes ".../Zavek/json.php".
  std::string Host() const { return server.Base() + "Zavek/"; }

  void Send(HTTPClient& client, Path path, const std::string& method, const RequestData& data) {
    // The listener captures the fixture and not the client, so it can still run after the client
    // has been destroyed. Tests clear responses between requests but leave listenerThreads alone,
    // so a check of the threads covers every call made so far.
    auto listener = [this](ResponseData response) {
      listenerThreads.push_back(std::this_thread::get_id());
      responses.push_back(std::move(response));
    };
    switch (path) {
      case Path::Post:
        client.SendRequestPOST(method, data, listener);
        break;
      case Path::Get:
        client.SendRequestGET(method, data, listener);
        break;
      case Path::Async:
        client.SendRequest(method, data, listener);
        break;
    }
  }

  // Steps frames until `count` replies are in, bounded by a frame count; the
  // wait between frames returns as soon as a reply arrives. Then a few frames
  // more, so that a second call of a listener would show.
  void StepUntil(std::size_t count) {
    // The bound of 400 frames ends the wait when a reply never comes. The caller must therefore
    // check the number of replies itself.
    testnet::RunUntilReplied(world, 400, [&] { return responses.size() >= count; });
    world.Frames(3);
  }

  // Makes a new client for each call and expects responses to be empty, so a caller that sends
  // again must clear it first; otherwise the old reply would be returned. If no reply came, it
  // returns an empty ResponseData, so that the caller's checks fail instead of reading from an
  // empty vector.
  ResponseData SendAndWait(Path path, const std::string& method, const RequestData& data = {}) {
    HTTPClient* client = MakeClient(path, Host());
    Send(*client, path, method, data);
    EXPECT_TRUE(responses.empty()) << "the listener ran inside the call";
    StepUntil(1);
    EXPECT_EQ(responses.size(), 1u) << PathName(path) << " " << method;
    return responses.empty() ? ResponseData{} : responses.front();
  }

  // Declared before the world, and so destroyed after it: the server is still there while the
  // world and its requests are taken down.
  testnet::LoopbackServer server;
  std::atomic<int> hits{0};
  testing_support::TestWorld world;
  std::vector<ResponseData> responses;
  std::vector<std::thread::id> listenerThreads;
};

// The result and data are compared only where the expected status is OK; for the other cases their
// values here are not used.
struct ReplyCase {
  const char* method;
  RequestStatus post;   // the POST and GET paths
  RequestStatus async;  // the asynchronous path
  int result;
  std::optional<std::string> data;
};

// Status 201 counts as done on the form paths but not on the asynchronous one. Of the error codes
// only 400 has a status of its own, and a redirect is reported as ServerNotResponding instead of
// being followed.
TEST_F(HTTPClientTest, EachReplyGivesItsStatusOnEveryPath) {
  const std::vector<ReplyCase> cases = {
      {"json", RequestStatus::OK, RequestStatus::OK, 1, "x"},
      {"members", RequestStatus::OK, RequestStatus::OK, 3, "7"},
      {"nomembers", RequestStatus::OK, RequestStatus::OK, 0, std::nullopt},
      // Only the form paths take a reply without a body as done.
      {"empty", RequestStatus::OK, RequestStatus::ServerNotResponding, 0, std::nullopt},
      {"plain", RequestStatus::ServerNotResponding, RequestStatus::ServerNotResponding, 0,
       std::nullopt},
      {"code400", RequestStatus::BadRequest, RequestStatus::BadRequest, 0, std::nullopt},
      {"code404", RequestStatus::ServerNotResponding, RequestStatus::ServerNotResponding, 0,
       std::nullopt},
      {"code500", RequestStatus::ServerNotResponding, RequestStatus::ServerNotResponding, 0,
       std::nullopt},
      {"moved", RequestStatus::ServerNotResponding, RequestStatus::ServerNotResponding, 0,
       std::nullopt},
      {"created", RequestStatus::OK, RequestStatus::ServerNotResponding, 1, std::nullopt},
  };
  for (Path path : {Path::Post, Path::Get, Path::Async}) {
    for (const ReplyCase& c : cases) {
      responses.clear();
      const ResponseData r = SendAndWait(path, c.method);
      const RequestStatus expected = path == Path::Async ? c.async : c.post;
      EXPECT_EQ(r.status, expected) << PathName(path) << " " << c.method;
      if (expected == RequestStatus::OK) {
        EXPECT_EQ(r.result, c.result) << PathName(path) << " " << c.method;
        EXPECT_EQ(r.data, c.data) << PathName(path) << " " << c.method;
      }
    }
  }
  // The json script is asked once on each of the three paths. A fourth hit could only come from
  // moved.php.
  EXPECT_EQ(hits.load(), 3) << "a redirect was followed";
  for (std::thread::id id : listenerThreads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(HTTPClientTest, FieldsArriveIntactWhateverTheyHold) {
  // Unescaped, the "&" and "=" would split the first value into two fields, and the "#" would cut
  // the rest off the address. The echo lists what the server decoded, so each value must survive
  // both steps.
  const RequestData data{{"a", "x&y=z"}, {"b", "#1 two"}};
  EXPECT_EQ(SendAndWait(Path::Post, "echo", data).data, "POST|a=x&y=z|b=#1 two");
  responses.clear();
  EXPECT_EQ(SendAndWait(Path::Get, "echo", data).data, "GET|a=x&y=z|b=#1 two");
  responses.clear();
  EXPECT_EQ(SendAndWait(Path::Async, "echo", data).data, "GET|a=x&y=z|b=#1 two");
}

// Both GET paths add the "?" even when there are no fields to follow it. POST carries its fields
// in the body, so its address stays bare.
TEST_F(HTTPClientTest, EmptyFieldsGiveAnAddressEndingInTheQueryMark) {
  EXPECT_EQ(SendAndWait(Path::Get, "target").data, "/Zavek/target.php?");
  responses.clear();
  EXPECT_EQ(SendAndWait(Path::Async, "target").data, "/Zavek/target.php?");
  responses.clear();
  EXPECT_EQ(SendAndWait(Path::Post, "target").data, "/Zavek/target.php");
}

TEST_F(HTTPClientTest, ServerThatNeverAnswersEndsAsNoConnection) {
  // Both paths at once, so the test waits out one time-out only.
  Send(*MakeClient(Path::Post, Host()), Path::Post, "hang", {});
  Send(*MakeClient(Path::Async, Host()), Path::Async, "hang", {});
  StepUntil(2);
  ASSERT_EQ(responses.size(), 2u);
  // The two replies may come in either order, which does not matter because both must have the
  // same status.
  EXPECT_EQ(responses[0].status, RequestStatus::NoConnection);
  EXPECT_EQ(responses[1].status, RequestStatus::NoConnection);
}

TEST_F(HTTPClientTest, RefusedConnectionIsNoConnection) {
  // Nothing listens on this port, so the connection is refused at once and no time-out has to run
  // out.
  const std::string closed =
      "http://127.0.0.1:" + std::to_string(testnet::ClosedLoopbackPort()) + "/Zavek/";
  for (Path path : {Path::Post, Path::Get, Path::Async}) {
    responses.clear();
    Send(*MakeClient(path, closed), path, "json", {});
    StepUntil(1);
    ASSERT_EQ(responses.size(), 1u) << PathName(path);
    EXPECT_EQ(responses[0].status, RequestStatus::NoConnection);
    // Only the asynchronous path hands the failure's text on.
    EXPECT_EQ(responses[0].data.has_value(), path == Path::Async);
  }
}

TEST_F(HTTPClientTest, WithoutServerAddressNothingIsSentAndTheListenerRunsAtOnce) {
  for (Path path : {Path::Post, Path::Get, Path::Async}) {
    responses.clear();
    Send(*MakeClient(path, ""), path, "json", {});
    // Checked before any frame is run: without an address the listener is called inside Send
    // itself, unlike for a request that goes out. The StepUntil below finds this reply already
    // there and only runs its extra frames, which would show a second call.
    ASSERT_EQ(responses.size(), 1u) << PathName(path);
    EXPECT_EQ(responses[0].status, RequestStatus::NoConnection);
    StepUntil(1);
    EXPECT_EQ(responses.size(), 1u);
  }
  EXPECT_EQ(hits.load(), 0);
}

TEST_F(HTTPClientTest, AsyncPathWithoutClientGivesNoConnectionAtOnce) {
  // The host is valid here, so NoConnection can only come from the missing asynchronous client.
  HTTPClient* client = MakeClient(Path::Post, Host());
  client->useAsyncHttp = true;  // set after creation: no client was made
  Send(*client, Path::Async, "json", {});
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].status, RequestStatus::NoConnection);
  EXPECT_EQ(hits.load(), 0);
}

// A form request ends with its component and its listener is never called, while an asynchronous
// request runs on and still delivers. Both clients are destroyed before any frame has run, so
// neither reply can have been handed over earlier.
TEST_F(HTTPClientTest, DestroyedClientDropsItsFormRequestsButNotAsyncOnes) {
  HTTPClient* post = MakeClient(Path::Post, Host());
  HTTPClient* async = MakeClient(Path::Async, Host());
  Send(*post, Path::Post, "json", {});
  Send(*async, Path::Async, "json", {});
  world.DestroyImmediate(post->gameObject());
  world.DestroyImmediate(async->gameObject());
  auto& http = world.GetService<engine::HttpService>();
  // Waits until the service has nothing pending, not for a number of replies, since one of the two
  // never comes. The frames after it give a dropped listener the chance to show up wrongly.
  testnet::RunUntilReplied(world, 400, [&] { return http.pendingCount() == 0; });
  world.Frames(3);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].status, RequestStatus::OK);
}

TEST_F(HTTPClientTest, LogShowsRequestAndReplyOnlyWhenEnabled) {
  // The log shows the fields as they are sent, so the space in "v w" appears as "+". With GET the
  // fields belong to the address, which leaves their place in the line empty, and the asynchronous
  // path logs the address without ".php". The 23 bytes are the length of the JSON body.
  SendAndWait(Path::Post, "json", RequestData{{"k", "v w"}});
  const std::string url = Host() + "json.php";
  EXPECT_TRUE(world.log().Contains("REQUEST: " + url + ", k=v+w, ")) << url;
  EXPECT_TRUE(
      world.log().Contains("REQUEST RESPONSE: 200, , {\"result\":1,\"data\":\"x\"} (23 bytes)"));

  responses.clear();
  SendAndWait(Path::Get, "json");
  EXPECT_TRUE(world.log().Contains("REQUEST: " + url + "?, , "));

  responses.clear();
  SendAndWait(Path::Async, "json");
  EXPECT_TRUE(world.log().Contains("REQUEST SENT: " + Host() + "json, , "));
  EXPECT_TRUE(
      world.log().Contains("REQUEST RESPONSE: OK, {\"result\":1,\"data\":\"x\"} (23 bytes), "));

  // The earlier requests did log, so their lines must go before the check that nothing is logged.
  // Each quiet path is tried with an error reply and with no address, which covers the lines of a
  // failed request too.
  world.log().Clear();
  for (Path path : {Path::Post, Path::Async}) {
    HTTPClient* quiet = MakeClient(path, Host());
    quiet->enableLog = false;
    responses.clear();
    Send(*quiet, path, "code500", {});
    StepUntil(1);
    HTTPClient* quietNoHost = MakeClient(path, "");
    quietNoHost->enableLog = false;
    Send(*quietNoHost, path, "json", {});
  }
  EXPECT_FALSE(world.log().Contains("REQUEST"));
}

// Broken replies must still end in exactly one call of the listener. An overlong status line with
// a valid code is accepted, and a reply without one counts as no connection. A body that never
// ends gives ServerNotResponding, while a connection reset before the promised 100000 bytes have
// arrived gives NoConnection.
TEST_F(HTTPClientTest, HostileServersGetEveryListenerCalledOnce) {
  struct Case {
    const char* name;
    testnet::RawLoopbackServer::Script script;
    RequestStatus status;
  };
  const std::string json = R"({"result":1,"data":"x"})";
  const std::vector<Case> cases = {
      {"30 KB status line",
       testnet::scripts::Answer("HTTP/1.1 200 " + std::string(30 * 1024, 's') +
                                "\r\nContent-Length: " + std::to_string(json.size()) +
                                "\r\nConnection: close\r\n\r\n" + json),
       RequestStatus::OK},
      {"30 KB of no status line",
       testnet::scripts::Answer(std::string(30 * 1024, 's') + "\r\n\r\n"),
       RequestStatus::NoConnection},
      {"endless chunked body", testnet::scripts::EndlessChunked(),
       RequestStatus::ServerNotResponding},
      {"reset mid-body",
       testnet::scripts::AnswerThenReset("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" +
                                         json),
       RequestStatus::NoConnection},
  };
  for (const Case& c : cases) {
    // Each case gets a server of its own, which must serve three connections, one for each path.
    testnet::RawLoopbackServer hostile(c.script);
    for (Path path : {Path::Post, Path::Get, Path::Async}) {
      SCOPED_TRACE(std::string(c.name) + " on " + PathName(path));
      responses.clear();
      Send(*MakeClient(path, hostile.Base() + "Zavek/"), path, "test", {});
      StepUntil(1);
      ASSERT_EQ(responses.size(), 1u);
      EXPECT_EQ(responses[0].status, c.status);
      if (c.status == RequestStatus::OK) {
        EXPECT_EQ(responses[0].data, "x");
      }
    }
  }
}

TEST_F(HTTPClientTest, FourSlowDripsLeaveAHealthyRequestItsAnswer) {
  testnet::RawLoopbackServer drip(&testnet::scripts::SlowDrip);
  HTTPClient* slow = MakeClient(Path::Post, drip.Base() + "Zavek/");
  for (int i = 0; i < 4; ++i) Send(*slow, Path::Post, "stats", {});
  HTTPClient* healthy = MakeClient(Path::Post, Host());
  // Ten seconds outlast the one-second time-outs of the four slow requests, so this request gets
  // its answer even if it has to wait behind them.
  healthy->timeoutSeconds = 10;
  Send(*healthy, Path::Post, "json", {});
  StepUntil(5);
  ASSERT_EQ(responses.size(), 5u);
  // Replies arrive in no fixed order, so they are counted by kind and not looked up by position.
  const auto answered = std::count_if(responses.begin(), responses.end(), [](const auto& r) {
    return r.status == RequestStatus::OK && r.result == 1;
  });
  const auto timedOut = std::count_if(responses.begin(), responses.end(), [](const auto& r) {
    return r.status == RequestStatus::NoConnection;
  });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(timedOut, 4);
  // The time-outs closed the connections too.
  EXPECT_TRUE(drip.WaitForPeerClosed(4, 10s)) << drip.peerClosedCount() << " of 4 closed";
}

TEST_F(HTTPClientTest, LogShowsALongReplysSizeAndPrefixOnly) {
  for (Path path : {Path::Post, Path::Async}) {
    SCOPED_TRACE(PathName(path));
    world.log().Clear();
    responses.clear();
    EXPECT_EQ(SendAndWait(path, "big").data->size(), 100000u);
    EXPECT_TRUE(world.log().Contains("yyy... (100022 bytes)"));
    for (const auto& line : world.log().lines()) {
      // A line may hold the logged prefix, the address and some labels. Allowing twice the prefix
      // length leaves room for those, yet the full body of 100022 bytes would be far over the
      // bound.
      EXPECT_LT(line.text.size(), 2 * HTTPClient::kLoggedBodyBytes + Host().size());
    }
  }
}

TEST(HTTPClientLog, LoggedBodyIsABoundedPrefixWithTheSize) {
  const std::string limit(HTTPClient::kLoggedBodyBytes, 'a');
  struct Case {
    std::string body;
    std::string logged;
  };
  // The limit is 256 bytes: a body of exactly that length is logged whole, and one byte more
  // brings the dots. In the last case 255 letters and a two-byte character make 257 bytes; a cut
  // at 256 would split the character, so only the 255 letters are kept. The size given is that of
  // the whole body, and an empty body gives no size at all.
  const std::vector<Case> cases = {
      {"", ""},
      {"{}", "{} (2 bytes)"},
      {limit, limit + " (256 bytes)"},
      {limit + "b", limit + "... (257 bytes)"},
      // A two-byte character across the cut is left out whole.
      {limit.substr(1) + "\xD0\x96", limit.substr(1) + "... (257 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.size());
    EXPECT_EQ(HTTPClient::LoggedBody(c.body), c.logged);
  }
}

TEST(HTTPClientParse, ReadsResultAndDataOfAnyKind) {
  struct Case {
    const char* body;
    bool json;
    int result;
    std::optional<std::string> data;
  };
  // A result is read as a whole number, so 2.9 gives 2 and the text "4" gives 4. Data that is not
  // text is handed on as its JSON, and null counts as absent. A top-level array parses but has no
  // members, so the defaults stay. A body cut short is no JSON, and the result already seen in it
  // must not be kept.
  const std::vector<Case> cases = {
      {R"({"result":1,"data":"x"})", true, 1, "x"},
      {R"({"data":"x","result":1})", true, 1, "x"},
      {R"({"result":2.9,"data":[1,2]})", true, 2, "[1,2]"},
      {R"({"result":"4","data":true})", true, 4, "true"},
      {R"({"result":1,"data":null})", true, 1, std::nullopt},
      {"[1,2]", true, 0, std::nullopt},
      {"not json", false, 0, std::nullopt},
      {R"({"result":1,)", false, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    ResponseData r;
    EXPECT_EQ(HTTPClient::ParseJSONResponse(c.body, r), c.json) << c.body;
    EXPECT_EQ(r.result, c.result) << c.body;
    EXPECT_EQ(r.data, c.data) << c.body;
  }
}

}  // namespace
