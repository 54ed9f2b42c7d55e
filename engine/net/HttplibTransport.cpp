/*
 * Runs blocking httplib exchanges on a pool of worker threads that grows on demand up to
 * maxWorkers_. Start queues a job, a worker takes it in WorkerLoop, Run performs it, and the
 * result goes to the job's completion. One mutex guards the queue, the idle count, the list of
 * running clients and the stop flag; completions are called without it. Destruction answers queued
 * jobs as Cancelled, stops running clients and then joins the workers.
 */
#include "engine/net/HttplibTransport.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <httplib.h>

#include "engine/net/Url.h"

namespace engine {

namespace {

HttpResponse Failed(HttpFailure failure) {
  HttpResponse response;
  response.failure = failure;
  response.error = std::string(HttpFailureText(failure));
  return response;
}

}  // namespace

// At least one worker, since with zero no queued job would ever run.
HttplibTransport::HttplibTransport(std::size_t maxWorkers)
    : maxWorkers_(std::max<std::size_t>(1, maxWorkers)) {}

HttplibTransport::~HttplibTransport() {
  std::deque<Job> cancelled;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Emptied under the same lock that sets stopping_, so no job can be both cancelled here and
    // taken by a worker.
    cancelled.swap(queue_);
  }
  wake_.notify_all();
  for (Job& job : cancelled) job.done(Failed(HttpFailure::Cancelled));
  {
    // A client stopped before its socket exists would go on to connect, so the
    // stop is repeated until every running exchange has let go.
    std::unique_lock lock(mutex_);
    while (!active_.empty()) {
      for (httplib::Client* client : active_) client->stop();
      // Waiting frees the mutex, which Run needs to take its client off the list.
      released_.wait_for(lock, std::chrono::milliseconds(20));
    }
  }
  for (std::thread& worker : workers_) worker.join();
}

void HttplibTransport::Start(HttpRequest request, Completion done) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      queue_.push_back(Job{std::move(request), std::move(done)});
      // A worker already woken still counts as idle until it holds the mutex, and its job is still
      // queued, so the two are compared: one idle and one queued starts nothing, one idle and two
      // queued starts a thread.
      if (idle_ < queue_.size() && workers_.size() < maxWorkers_) {
        workers_.emplace_back([this] { WorkerLoop(); });
      }
      wake_.notify_one();
      return;
    }
  }
  done(Failed(HttpFailure::Cancelled));
}

void HttplibTransport::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ++idle_;
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      --idle_;
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job.done(Run(job.request));
  }
}

HttpResponse HttplibTransport::Run(const HttpRequest& request) {
  const auto url = Url::Parse(request.url);
  if (!url) return Failed(HttpFailure::InvalidAddress);

  httplib::Client client(url->Origin());
  if (!client.is_valid()) return Failed(HttpFailure::InvalidAddress);
  if (request.timeout.count() > 0) {
    client.set_connection_timeout(request.timeout);
    client.set_read_timeout(request.timeout);
    client.set_write_timeout(request.timeout);
  }
  client.set_follow_location(false);
  client.set_keep_alive(false);
  // The address is escaped already; a second pass would turn "+" into "%2B".
  client.set_url_encode(false);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
  client.enable_server_certificate_verification(true);
#endif

  {
    std::lock_guard lock(mutex_);
    // Checked under the lock that adds the client, so the destructor either finds it in active_ or
    // the exchange never starts.
    if (stopping_) return Failed(HttpFailure::Cancelled);
    active_.push_back(&client);
  }
  const auto started = std::chrono::steady_clock::now();
  httplib::Result result = request.method == HttpMethod::Post
                               ? client.Post(url->target, request.body, request.contentType)
                               : client.Get(url->target);
  const auto elapsed = std::chrono::steady_clock::now() - started;
  bool stopped = false;
  {
    std::lock_guard lock(mutex_);
    // Removed before client goes out of scope, as the destructor calls stop through this pointer.
    active_.erase(std::find(active_.begin(), active_.end(), &client));
    stopped = stopping_;
  }
  released_.notify_all();

  if (result) {
    HttpResponse response;
    response.status = result->status;
    response.body = std::move(result->body);
    return response;
  }
  // A stopped client may report what looks like a connection failure, so shutdown is tested before
  // the error is read.
  if (stopped) return Failed(HttpFailure::Cancelled);
  switch (result.error()) {
    case httplib::Error::ConnectionTimeout:
      return Failed(HttpFailure::TimedOut);
    case httplib::Error::Read:
    case httplib::Error::Write:
      // The library reports a read that ran out of time as a read failure.
      return Failed(request.timeout.count() > 0 && elapsed >= request.timeout
                        ? HttpFailure::TimedOut
                        : HttpFailure::Connection);
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification:
      return Failed(HttpFailure::Tls);
    case httplib::Error::Canceled:
      return Failed(HttpFailure::Cancelled);
    default:
      return Failed(HttpFailure::Connection);
  }
}

}  // namespace engine
