/*
 * Turns a method name and its fields into one HTTP exchange, and the reply into a ResponseData for
 * the listener. SendRequest picks the path by useAsyncHttp: the form POST and the plain GET meet
 * in Send and CompleteRequest, while the asynchronous GET sorts out its reply in its own lambda.
 * Both paths share ParseJSONResponse, Log and LoggedBody. Awake has to run with useAsyncHttp set
 * before the asynchronous path can carry anything.
 */
#include "game/net/HTTPClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"

namespace {

constexpr std::string_view kNoServerAddress = "No server address";

ResponseData WithStatus(RequestStatus status) {
  ResponseData response;
  response.status = status;
  return response;
}

// Calling an empty std::function throws, so this check lets a caller pass no listener.
void Call(const RequestListener& listener, ResponseData response) {
  if (listener) listener(std::move(response));
}

}  // namespace

void HTTPClient::Awake() {
  // The flag is read here once and again on each SendRequest. Setting it after Awake leaves
  // asyncClient null, and requests then end as NoConnection. The time-out given to the
  // asynchronous client is also fixed here, while Send reads timeoutSeconds for each request.
  if (useAsyncHttp) {
    asyncClient = std::make_shared<engine::AsyncHttpClient>(
        world().GetService<engine::HttpService>(), std::chrono::seconds(timeoutSeconds));
  }
}

void HTTPClient::SendRequest(const std::string& method, const RequestData& requestData,
                             RequestListener listener) {
  if (useAsyncHttp) {
    SendRequestAsync(method, requestData, std::move(listener));
  } else {
    SendRequestPOST(method, requestData, std::move(listener));
  }
}

void HTTPClient::SendRequestPOST(const std::string& method, const RequestData& requestData,
                                 RequestListener listener) {
  const std::string uri = host + method + ".php";
  const std::string query = requestData.queryString();
  Log("REQUEST: " + uri, query, "");
  SendWebRequest(uri, query, std::move(listener));
}

void HTTPClient::SendRequestGET(const std::string& method, const RequestData& requestData,
                                RequestListener listener) {
  const std::string query = requestData.queryString();
  Log("REQUEST: " + host + method + ".php?", query, "");
  SendWebRequest(host + method + ".php?" + query, std::move(listener));
}

void HTTPClient::SendWebRequest(const std::string& uri, RequestListener listener) {
  engine::HttpRequest request;
  request.method = engine::HttpMethod::Get;
  request.url = uri;
  Send(std::move(request), std::move(listener));
}

void HTTPClient::SendWebRequest(const std::string& uri, const std::string& data,
                                RequestListener listener) {
  engine::HttpRequest request;
  request.method = engine::HttpMethod::Post;
  request.url = uri;
  request.body = data;
  request.contentType = kFormContentType;
  Send(std::move(request), std::move(listener));
}

void HTTPClient::Send(engine::HttpRequest request, RequestListener listener) {
  // The missing address is dressed up as a failed connection and takes the usual way through
  // CompleteRequest, so it is logged and classified like one. The listener then runs before the
  // sending call returns.
  if (host.empty()) {
    engine::HttpResponse none;
    none.failure = engine::HttpFailure::Connection;
    none.error = std::string(kNoServerAddress);
    CompleteRequest(none, listener);
    return;
  }
  request.timeout = std::chrono::seconds(timeoutSeconds);
  // The exchange belongs to this component: once it is destroyed nobody waits
  // for the reply any more.
  engine::Ref<HTTPClient> self(this);
  world().GetService<engine::HttpService>().Send(
      std::move(request),
      [self, listener = std::move(listener)](const engine::HttpResponse& response) {
        if (self) self->CompleteRequest(response, listener);
      });
}

void HTTPClient::CompleteRequest(const engine::HttpResponse& request,
                                 const RequestListener& listener) {
  // Logged before the sorting below, so the raw HTTP code and transport error stay visible even
  // where several of them become one RequestStatus.
  Log("REQUEST RESPONSE: " + std::to_string(request.status), request.error,
      LoggedBody(request.body));
  ResponseData response;
  // Tested ahead of IsAnswered, so an over-long reply gets its own status whatever IsAnswered says
  // of it.
  if (request.failure == engine::HttpFailure::TooLarge) {
    // The server answered, but with more than a reply can be.
    response.status = RequestStatus::ServerNotResponding;
  } else if (!request.IsAnswered()) {
    response.status = RequestStatus::NoConnection;
  } else if (request.status == 400) {
    response.status = RequestStatus::BadRequest;
  } else if (request.status < 200 || request.status >= 300) {
    // Error codes, and redirects, which are never followed.
    response.status = RequestStatus::ServerNotResponding;
  } else if (!request.body.empty() && !ParseJSONResponse(request.body, response)) {
    response = WithStatus(RequestStatus::ServerNotResponding);
  }
  Call(listener, std::move(response));
}

// Leaves response.status alone, so the caller decides what a failed parse means. Members with
// other names are skipped.
bool HTTPClient::ParseJSONResponse(std::string_view jsonResponse, ResponseData& response) {
  const auto json = engine::ParseJson(jsonResponse);
  if (!json) return false;
  for (const auto& [name, value] : engine::JsonView(json).Members()) {
    if (name == "result") {
      response.result = value.AsInt();
    } else if (name == "data") {
      // A JSON null clears data, which a listener can tell apart from an empty string.
      if (value.IsNull()) {
        response.data.reset();
      } else if (value.IsString() || value.IsNumber() || value.IsBool()) {
        response.data = value.AsString();
      } else {
        // An object or array is handed on as JSON text, for the listener to parse itself.
        response.data = value.ToJson();
      }
    }
  }
  return true;
}

void HTTPClient::SendRequestAsync(const std::string& method, const RequestData& requestData,
                                  RequestListener listener) {
  // This return comes before the first Log call, so a request without a client leaves no trace in
  // the log.
  if (!asyncClient) {
    Call(listener, WithStatus(RequestStatus::NoConnection));
    return;
  }
  const std::string query = requestData.queryString();
  Log("REQUEST SENT: " + host + method, query, "");
  if (host.empty()) {
    ResponseData response = WithStatus(RequestStatus::NoConnection);
    // On this path the reason travels to the listener in data; CompleteRequest only logs it.
    response.data = std::string(kNoServerAddress);
    Log("REQUEST RESPONSE: " + std::string(RequestStatusName(response.status)), "", "");
    Call(listener, std::move(response));
    return;
  }
  // The listener is owed its call even when this component is gone by then;
  // the log line is written only while the component is there to write it.
  engine::Ref<HTTPClient> self(this);
  asyncClient->Get(host + method + ".php?" + query, [self, listener = std::move(listener)](
                                                        const engine::HttpResponse& reply) {
    ResponseData response;
    std::string body;
    if (reply.failure == engine::HttpFailure::TooLarge) {
      response.status = RequestStatus::ServerNotResponding;
    } else if (!reply.IsAnswered()) {
      response.status = RequestStatus::NoConnection;
      // Here data holds the transport's error text, so a listener must look at status before
      // reading data as the server's answer.
      response.data = reply.error;
    } else if (reply.status == 200) {
      // This path always reads the body as JSON: an empty one is not a reply.
      body = reply.body;
      if (!ParseJSONResponse(body, response)) {
        response = WithStatus(RequestStatus::ServerNotResponding);
      }
    } else {
      response.status =
          reply.status == 400 ? RequestStatus::BadRequest : RequestStatus::ServerNotResponding;
    }
    if (self) {
      // body was filled only for a 200 reply, so error replies are logged by status name alone.
      self->Log("REQUEST RESPONSE: " + std::string(RequestStatusName(response.status)),
                LoggedBody(body), "");
    }
    Call(listener, std::move(response));
  });
}

void HTTPClient::Log(std::string_view mess1, std::string_view mess2, std::string_view mess3) {
  if (enableLog) print(mess1, mess2, mess3);
}

std::string HTTPClient::LoggedBody(std::string_view body) {
  if (body.empty()) return {};
  // With 300 bytes and a two-byte character at bytes 255 and 256, body[256] is a continuation
  // byte, so shown drops from 256 to 255 and the text ends in "... (300 bytes)". The size test
  // before the loop keeps body[shown] in range when nothing is cut.
  std::size_t shown = std::min(body.size(), kLoggedBodyBytes);
  // Back off to the start of a UTF-8 character, so the cut never splits one.
  if (shown < body.size()) {
    while (shown > 0 && (static_cast<unsigned char>(body[shown]) & 0xC0) == 0x80) --shown;
  }
  std::string out(body.substr(0, shown));
  if (shown < body.size()) out += "...";
  return out + " (" + std::to_string(body.size()) + " bytes)";
}
