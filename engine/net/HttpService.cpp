/*
 * Keeps callbacks in pending_ and replies in an inbox that other threads may fill, and brings the
 * two together by id in Deliver. Only the inbox is locked, so pending_, the clock and the guard
 * must be used from one thread. An entry leaves pending_ when it is delivered, timed out or
 * cancelled, which is why no callback runs twice.
 */
#include "engine/net/HttpService.h"

#include <algorithm>
#include <exception>

#include "engine/net/CurlTransport.h"

namespace engine {

HttpService::HttpService(std::unique_ptr<HttpTransport> transport)
    : transport_(std::move(transport)) {}

HttpService::~HttpService() {
  // The transport goes first: its destructor waits for its workers, which may
  // still be posting into the inbox.
  transport_.reset();
}

void HttpService::SetTransport(std::unique_ptr<HttpTransport> transport) {
  std::unique_ptr<HttpTransport> old = std::move(transport_);
  transport_ = std::move(transport);
  // Destroyed before the lock is taken: its destructor may post final replies into the inbox and
  // would otherwise wait on this mutex for ever.
  old.reset();
  // Whatever the old transport did not answer will never be answered now.
  std::lock_guard lock(inbox_->mutex);
  for (const auto& [id, entry] : pending_) {
    const bool answered = std::any_of(inbox_->replies.begin(), inbox_->replies.end(),
                                      [id = id](const auto& reply) { return reply.first == id; });
    // A reply already in the inbox keeps its result: with 4 and 5 pending and only 4 answered,
    // just 5 gets Cancelled.
    if (!answered) inbox_->replies.emplace_back(id, FailedResponse(HttpFailure::Cancelled));
  }
}

void HttpService::SetClock(SteadyClock clock) {
  clock_ = std::move(clock);
}

void HttpService::SetCallbackGuard(CallbackGuard guard) {
  guard_ = std::move(guard);
}

std::chrono::steady_clock::time_point HttpService::now() const {
  return clock_ ? clock_() : std::chrono::steady_clock::now();
}

HttpTransport& HttpService::EnsureTransport() {
  if (!transport_) transport_ = std::make_unique<CurlTransport>();
  return *transport_;
}

HttpService::RequestId HttpService::Send(HttpRequest request, Callback callback) {
  const RequestId id = nextId_++;
  Entry entry;
  entry.callback = std::move(callback);
  if (request.timeout.count() > 0) {
    entry.hasDeadline = true;
    entry.deadline = now() + request.timeout;
  }
  pending_.emplace(id, std::move(entry));
  // The completion holds the inbox weakly and not the service, so a reply that comes after the
  // service is gone is dropped.
  std::weak_ptr<Inbox> inbox = inbox_;
  EnsureTransport().Start(std::move(request), [inbox, id](HttpResponse response) {
    if (auto box = inbox.lock()) {
      {
        std::lock_guard lock(box->mutex);
        box->replies.emplace_back(id, std::move(response));
      }
      box->arrived.notify_all();
    }
  });
  return id;
}

bool HttpService::Cancel(RequestId id) {
  return pending_.erase(id) > 0;
}

bool HttpService::HasOverdueRequest(std::chrono::steady_clock::time_point time) const {
  return std::any_of(pending_.begin(), pending_.end(), [time](const auto& item) {
    return item.second.hasDeadline && item.second.deadline <= time;
  });
}

void HttpService::Deliver() {
  std::vector<std::pair<RequestId, HttpResponse>> replies;
  {
    std::lock_guard lock(inbox_->mutex);
    // Swapping keeps the lock short and lets transports post while callbacks run; those replies
    // wait for the next Deliver.
    replies.swap(inbox_->replies);
  }
  std::vector<std::pair<Callback, HttpResponse>> ready;
  for (auto& [id, response] : replies) {
    auto it = pending_.find(id);
    if (it == pending_.end()) continue;  // cancelled, or already timed out
    ready.emplace_back(std::move(it->second.callback), std::move(response));
    pending_.erase(it);
  }
  // Replies were matched first, so one that has arrived wins even when its deadline has passed.
  const auto time = now();
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.hasDeadline && it->second.deadline <= time) {
      ready.emplace_back(std::move(it->second.callback), FailedResponse(HttpFailure::TimedOut));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }

  // pending_ is no longer walked from here on, so callbacks may call Send or Cancel; cancelling a
  // request already in ready has no effect.
  std::exception_ptr first;
  for (auto& [callback, response] : ready) {
    if (!callback) continue;
    if (guard_) {
      guard_([&callback, &response = response] { callback(response); });
      continue;
    }
    try {
      callback(response);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

bool HttpService::WaitForReply(std::chrono::milliseconds maxWait) {
  auto until = std::chrono::steady_clock::now() + maxWait;
  // A deadline measured by an injected clock cannot be waited for in real time.
  if (!clock_) {
    for (const auto& [id, entry] : pending_) {
      if (entry.hasDeadline) until = std::min(until, entry.deadline);
    }
  }
  std::unique_lock lock(inbox_->mutex);
  inbox_->arrived.wait_until(lock, until, [this] { return !inbox_->replies.empty(); });
  const bool replies = !inbox_->replies.empty();
  lock.unlock();
  // Replies to cancelled requests count too, so true need not mean that a callback will run.
  return replies || HasOverdueRequest(now());
}

}  // namespace engine
