#pragma once

// The game server client. Every exchange is one request to a script named
// after a method ("stats", "feedback", "test") with a few text fields,
// answered by a JSON object with an integer "result" and a text "data". There
// is no queue, no retry and no login: each call stands alone, and its
// listener is called exactly once, on the main thread.
//
// Two paths: the form POST (the default) and GET are carried by this
// component and end with it (a destroyed client calls no listener); the
// asynchronous GET (useAsyncHttp) goes through asyncClient and its listener
// is called whatever happens to the component.
//
// A reply body is kept up to the request's limit of 8 MB (a longer one ends
// as ServerNotResponding), and the log shows its size and its first
// kLoggedBodyBytes bytes, never a whole long body.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/AsyncHttpClient.h"
#include "engine/net/HttpResponse.h"
#include "game/core/MegaBehavior.h"
#include "game/net/RequestData.h"
#include "game/net/RequestListener.h"
#include "game/net/RequestStatus.h"
#include "game/net/ResponseData.h"

class HTTPClient : public MegaBehavior {
 public:
  using RequestData = ::RequestData;
  using ResponseData = ::ResponseData;
  using RequestStatus = ::RequestStatus;
  using RequestListener = ::RequestListener;

  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
  static constexpr std::size_t kLoggedBodyBytes = 256;

  // Base address of the server's script folder; method names are appended to
  // it directly, so it ends with a slash (".../Zavek/"). Ships empty: with no
  // address every request ends at once with NoConnection and nothing is sent.
  std::string host;
  int timeoutSeconds = 30;
  bool enableLog = true;
  // Send through the asynchronous GET instead of the form POST.
  bool useAsyncHttp = false;
  // Made at creation when useAsyncHttp is set.
  std::shared_ptr<engine::AsyncHttpClient> asyncClient;

  void Awake() override;

  // The one entry point callers use.
  void SendRequest(const std::string& method, const RequestData& requestData,
                   RequestListener listener);
  // Form POST to host + method + ".php".
  void SendRequestPOST(const std::string& method, const RequestData& requestData,
                       RequestListener listener);
  // GET to host + method + ".php?" + the query string.
  void SendRequestGET(const std::string& method, const RequestData& requestData,
                      RequestListener listener);
  // GET through asyncClient; without one the listener gets NoConnection at once.
  void SendRequestAsync(const std::string& method, const RequestData& requestData,
                        RequestListener listener);

  // Carry out the GET and the POST (with `data` as the form body).
  void SendWebRequest(const std::string& uri, RequestListener listener);
  void SendWebRequest(const std::string& uri, const std::string& data, RequestListener listener);

  // Builds the ResponseData of a finished GET or POST and calls the listener.
  void CompleteRequest(const engine::HttpResponse& request, const RequestListener& listener);

  // Fills result and data from the reply text. False when the text is not
  // JSON; a JSON value without the members leaves result 0 and no data.
  static bool ParseJSONResponse(std::string_view jsonResponse, ResponseData& response);

  // print of the three texts when enableLog is set.
  void Log(std::string_view mess1, std::string_view mess2, std::string_view mess3);

  // A reply body as the log shows it: empty for none, else its first
  // kLoggedBodyBytes bytes (cut at a character boundary, "..." when cut)
  // and its size, as in `{"result":1} (12 bytes)`.
  static std::string LoggedBody(std::string_view body);

 private:
  void Send(engine::HttpRequest request, RequestListener listener);
};
