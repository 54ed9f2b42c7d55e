#include "engine/net/CurlTransport.h"

#include <algorithm>
#include <deque>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/net/Url.h"

namespace engine {

namespace {

// How long the network thread sleeps when nothing is due; new requests and
// the transport's end wake it at once.
constexpr int kIdleWaitMs = 1000;

// Once per process, on the first request: the library's global state, TLS
// included. It is never torn down, as other users in the process may share it.
bool InitialiseLibrary() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return initialised;
}

HttpFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::TimedOut;
    case CURLE_URL_MALFORMAT:
      return HttpFailure::InvalidAddress;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
      return HttpFailure::Tls;
    case CURLE_ABORTED_BY_CALLBACK:
      return HttpFailure::Cancelled;
    default:
      return HttpFailure::Connection;
  }
}

struct Job {
  HttpRequest request;
  HttpTransport::Completion done;
};

// One exchange on the network thread, with everything the library points at
// while it runs (the body it sends, the header list, the reply so far).
struct Transfer {
  explicit Transfer(Job job) : request(std::move(job.request)), done(std::move(job.done)) {}
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  HttpRequest request;
  HttpTransport::Completion done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;
};

// Takes the decoded reply in; past the request's limit it refuses the bytes,
// which ends the transfer.
std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (bytes > transfer.request.maxReplyBytes - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// False when the library refuses a setting (out of memory, or a build without it).
bool Configure(Transfer& t, const Url& url) {
  CURL* easy = t.easy;
  const HttpRequest& request = t.request;
  const std::string address = url.origin() + url.target;
  bool ok = curl_easy_setopt(easy, CURLOPT_URL, address.c_str()) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            // The target is escaped already and is sent exactly as it is.
            curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_PROXY, "") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
            // Every encoding the library decodes; the limit counts decoded bytes.
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &KeepBody) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_PRIVATE, &t) == CURLE_OK;
  if (ok && request.timeout.count() > 0) {
    ok = curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count())) ==
         CURLE_OK;
  }
  // An empty Expect header keeps the library from waiting for "100 Continue".
  t.headers = curl_slist_append(t.headers, "Expect:");
  if (!request.contentType.empty()) {
    t.headers = curl_slist_append(t.headers, ("Content-Type: " + request.contentType).c_str());
  }
  ok = ok && t.headers && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;
  if (request.method == HttpMethod::Post) {
    ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                          static_cast<curl_off_t>(request.body.size())) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data()) == CURLE_OK;
  } else {
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
  }
  return ok;
}

HttpResponse Outcome(Transfer& t, CURLcode code) {
  if (t.tooLarge) return FailedResponse(HttpFailure::TooLarge);
  if (code != CURLE_OK) return FailedResponse(FailureOf(code));
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response;
  response.status = static_cast<int>(status);
  response.body = std::move(t.body);
  return response;
}

}  // namespace

// The network thread and the library's multi handle it drives. Other threads
// only queue jobs and wake it; every transfer is touched by this thread alone.
class CurlTransport::Network {
 public:
  Network() : multi_(InitialiseLibrary() ? curl_multi_init() : nullptr) {
    if (multi_) thread_ = std::thread([this] { Run(); });
  }
  ~Network() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    if (multi_) curl_multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(multi_);
  }
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

  void Add(Job job) {
    if (!multi_) {
      job.done(FailedResponse(HttpFailure::Connection));
      return;
    }
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
  }

 private:
  void Run() {
    for (;;) {
      std::deque<Job> jobs;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        jobs.swap(queue_);
      }
      for (Job& job : jobs) Begin(std::move(job));
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      }
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    std::deque<Job> queued;
    {
      std::lock_guard lock(mutex_);
      queued.swap(queue_);
    }
    for (Job& job : queued) job.done(FailedResponse(HttpFailure::Cancelled));
    for (auto& transfer : transfers_) {
      curl_multi_remove_handle(multi_, transfer->easy);
      transfer->done(FailedResponse(HttpFailure::Cancelled));
    }
    transfers_.clear();
  }

  void Begin(Job job) {
    const auto url = Url::Parse(job.request.url);
    if (!url) {
      job.done(FailedResponse(HttpFailure::InvalidAddress));
      return;
    }
    auto transfer = std::make_unique<Transfer>(std::move(job));
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !Configure(*transfer, *url) ||
        curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
      transfer->done(FailedResponse(HttpFailure::Connection));
      return;
    }
    transfers_.push_back(std::move(transfer));
  }

  void Finish(CURL* easy, CURLcode code) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [easy](const auto& transfer) { return transfer->easy == easy; });
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    transfers_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    HttpResponse response = Outcome(*transfer, code);
    // The connection and buffers go before the reply is handed on.
    auto done = std::move(transfer->done);
    transfer.reset();
    done(std::move(response));
  }

  CURLM* multi_;
  std::thread thread_;
  std::mutex mutex_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Transfer>> transfers_;  // network thread only
};

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() = default;

void CurlTransport::Start(HttpRequest request, Completion done) {
  Network* network = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (!network_) network_ = std::make_unique<Network>();
    network = network_.get();
  }
  network->Add(Job{std::move(request), std::move(done)});
}

}  // namespace engine
