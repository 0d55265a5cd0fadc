/*
 * Runs HTTP transfers and local file reads behind one polled event queue. Starting a request sorts
 * it by URL scheme: a path is noted for a later read, http and https go to curl's multi interface,
 * and anything else becomes a queued failure. Each poll hands out the queued failures first, then
 * reads the noted files, then lets curl move its transfers on and turns their state into events.
 * Transfers are kept by id, and curl holds raw pointers into them, so a handle has to leave the
 * multi handle before its transfer is destroyed.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <new>
#include <string_view>
#include <system_error>

#include "platform/net/CurlApi.h"
#include "platform/net/LocalFiles.h"

namespace platform::net {

namespace {

// The library's table, for code that runs only once a transfer has started
// (and so once the library has loaded).
const CurlApi& curl() {
  std::string unused;
  // Dereferenced without a check, so callers must run after a curlApi() call that returned a
  // table, as startTransfer makes sure of.
  return *curlApi(unused);
}

// unique_ptr runs a deleter only for a non-null pointer, so an Impl that never made a handle is
// destroyed without calling curl().
struct EasyDeleter {
  void operator()(CURL* c) const { curl().curl_easy_cleanup(c); }
};
struct MultiDeleter {
  void operator()(CURLM* m) const { curl().curl_multi_cleanup(m); }
};
struct SlistDeleter {
  void operator()(curl_slist* s) const { curl().curl_slist_free_all(s); }
};

std::string tooLarge(std::uint64_t maxBytes) {
  return "answer larger than " + std::to_string(maxBytes) + " bytes";
}

// A short reason for a failed transfer; curl's own message when nothing better fits.
HttpEvent failure(CURLcode code, const char* errorBuffer, long osErrno, long timeoutMs) {
  HttpEvent e;
  e.kind = HttpEvent::Kind::Failed;
  e.failure = NetFailure::Io;
  // The buffer starts out zeroed, so a first character of 0 means curl wrote no message for this
  // transfer and its generic text for the code is used.
  std::string_view detail = errorBuffer[0] ? errorBuffer : curl().curl_easy_strerror(code);
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      e.reason = "host not found";
      break;
    case CURLE_COULDNT_CONNECT:
      e.reason = osErrno == static_cast<long>(std::errc::connection_refused)
                     ? "connection refused"
                     : "could not connect: " + std::string(detail);
      break;
    case CURLE_OPERATION_TIMEDOUT:
      e.reason =
          timeoutMs > 0 ? "timed out after " + std::to_string(timeoutMs) + " ms" : "timed out";
      break;
    case CURLE_UNSUPPORTED_PROTOCOL:
      // The first URL was checked before starting, so this was a redirect.
      e.failure = NetFailure::Security;
      e.reason = "redirect to a scheme that is not allowed";
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      e.reason = "too many redirects";
      break;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      e.reason = "connection lost: " + std::string(detail);
      break;
    default:
      e.reason = std::string(detail);
      break;
  }
  return e;
}

}  // namespace

struct HttpClient::Impl {
  // Lives on the heap and is never moved, because curl keeps pointers to the object itself and to
  // its error buffer. Moving the owning unique_ptr into the map leaves those addresses unchanged.
  struct Transfer {
    HttpRequestId id = 0;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    std::string body;
    std::array<char, CURL_ERROR_SIZE> error{};
    long timeoutMs = 0;
    std::size_t reported = 0;
    std::uint64_t maxBytes = kDefaultMaxAnswerBytes;
    bool cut = false;  // the body passed maxBytes (or memory ran out) and was dropped
    bool opened = false;
  };

  // Keeps the body within its bound; returning less than given makes curl
  // stop the transfer with a write error. Nothing may throw through curl.
  static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Compares with the room left rather than adding sizes. The min keeps the unsigned subtraction
    // from wrapping below zero. With maxBytes 100 and 90 bytes held, 10 more still fit, while 11
    // cut the transfer.
    if (n > t->maxBytes - std::min<std::uint64_t>(t->body.size(), t->maxBytes)) {
      t->cut = true;
      return 0;
    }
    try {
      t->body.append(data, n);
    } catch (const std::bad_alloc&) {
      t->cut = true;
      return 0;
    }
    return n;
  }
  struct Local {
    HttpRequestId id;
    std::string path;
    std::uint64_t maxBytes;
  };

  explicit Impl(std::string dir) : appDir(std::move(dir)) {}
  ~Impl() {
    // Easy handles leave the multi handle before either is cleaned up.
    for (auto& [id, t] : transfers) curl().curl_multi_remove_handle(multi.get(), t->easy.get());
    transfers.clear();
  }

  // Queues the failure instead of returning it, so a request that could not start reports through
  // poll() like the others.
  void refuse(HttpRequestId id, NetFailure kind, std::string reason) {
    HttpEvent e;
    e.id = id;
    e.kind = HttpEvent::Kind::Failed;
    e.failure = kind;
    e.reason = std::move(reason);
    queued.push_back(std::move(e));
  }

  void startTransfer(HttpRequestId id, HttpRequest& request) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->timeoutMs = request.timeoutMs;
    t->maxBytes = request.maxBytes;
    // The library loads with the first transfer: a run that only reads local
    // files never loads it.
    std::string unavailable;
    if (!curlApi(unavailable))
      return refuse(id, NetFailure::Io, "HTTP client unavailable: " + unavailable);
    if (!multi) multi.reset(curl().curl_multi_init());
    t->easy.reset(curl().curl_easy_init());
    if (!multi || !t->easy) return refuse(id, NetFailure::Io, "HTTP client unavailable");
    // The raw pointer is for the calls below; t keeps ownership, so an early return still cleans
    // up the handle.
    CURL* c = t->easy.get();
    std::string url = request.url;
    std::string form = formEncode(request.form);
    bool post = request.method == HttpRequest::Method::Post;
    // GET fields join a query that is already there: "a?x=1" with the form y=2 becomes
    // "a?x=1&y=2".
    if (!post && !form.empty()) url += (url.find('?') == std::string::npos ? "?" : "&") + form;

    // curl copies string options, so the local url may go away when this method returns.
    curl().curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl().curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl().curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl().curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl().curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Loopback never goes through a proxy set in the environment.
    curl().curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl().curl_easy_setopt(c, CURLOPT_ERRORBUFFER, t->error.data());
    curl().curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &appendBody);
    curl().curl_easy_setopt(c, CURLOPT_WRITEDATA, t.get());
    // An announced size past the bound is refused before the body comes.
    curl().curl_easy_setopt(
        c, CURLOPT_MAXFILESIZE_LARGE,
        static_cast<curl_off_t>(std::min<std::uint64_t>(t->maxBytes, INT64_MAX)));
    curl().curl_easy_setopt(c, CURLOPT_PRIVATE, t.get());
    if (request.timeoutMs > 0) curl().curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    if (post) {
      // The size has to be set before CURLOPT_COPYPOSTFIELDS, which copies the data at once and
      // uses the size set by then.
      curl().curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
      curl().curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, form.c_str());
      // curl does not copy a header list, so the transfer owns it for as long as the handle may
      // use it.
      t->headers.reset(
          curl().curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
      curl().curl_easy_setopt(c, CURLOPT_HTTPHEADER, t->headers.get());
    }
    // Until the map takes t over, returning destroys it along with its handle and header list.
    if (curl().curl_multi_add_handle(multi.get(), c) != CURLM_OK)
      return refuse(id, NetFailure::Io, "HTTP client unavailable");
    transfers.emplace(id, std::move(t));
  }

  // Gives a file the same event sequence as a download, but all within one poll: Open, one
  // Progress with loaded equal to total, then Complete. The status stays 0 because no HTTP answer
  // is involved.
  void readLocal(const Local& local, std::vector<HttpEvent>& out) {
    LocalRead r = readUnderRoot(appDir, local.path, local.maxBytes);
    if (r.failure != NetFailure::None) {
      HttpEvent e;
      e.id = local.id;
      e.kind = HttpEvent::Kind::Failed;
      e.failure = r.failure;
      e.reason = std::move(r.reason);
      out.push_back(std::move(e));
      return;
    }
    auto size = static_cast<std::int64_t>(r.bytes.size());
    out.push_back(HttpEvent{local.id, HttpEvent::Kind::Open, 0, size, 0, {}, {}, {}});
    out.push_back(HttpEvent{local.id,
                            HttpEvent::Kind::Progress,
                            static_cast<std::uint64_t>(size),
                            size,
                            0,
                            {},
                            {},
                            {}});
    out.push_back(
        HttpEvent{local.id, HttpEvent::Kind::Complete, 0, size, 0, std::move(r.bytes), {}, {}});
  }

  // Gives 0 as long as no response status has arrived, which the callers use to tell whether the
  // server has answered.
  static long statusOf(CURL* c) {
    long code = 0;
    curl().curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    return code;
  }

  // Turns the transfer's current state into events by comparing it with what was reported before.
  // Several chunks that arrive within one poll give a single Progress with the sum, and a poll
  // without new bytes gives none.
  void reportProgress(Transfer& t, std::vector<HttpEvent>& out) {
    if (!t.opened && statusOf(t.easy.get()) > 0) {
      t.opened = true;
      out.push_back(HttpEvent{t.id, HttpEvent::Kind::Open, 0, -1, 0, {}, {}, {}});
    }
    if (t.body.size() == t.reported) return;
    t.reported = t.body.size();
    curl_off_t total = -1;
    curl().curl_easy_getinfo(t.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    out.push_back(HttpEvent{t.id,
                            HttpEvent::Kind::Progress,
                            t.reported,
                            static_cast<std::int64_t>(total),
                            0,
                            {},
                            {},
                            {}});
  }

  void finish(Transfer& t, CURLcode result, std::vector<HttpEvent>& out) {
    int status = static_cast<int>(statusOf(t.easy.get()));
    if (status > 0) {
      // Keeps Open ahead of Status for a transfer that has not been reported as opened yet.
      if (!t.opened) out.push_back(HttpEvent{t.id, HttpEvent::Kind::Open, 0, -1, 0, {}, {}, {}});
      out.push_back(HttpEvent{t.id, HttpEvent::Kind::Status, 0, -1, status, {}, {}, {}});
    }
    // Has to come before the general error branch: stopping in appendBody reaches here as a write
    // error, and curl's text for that would hide the size limit.
    if (t.cut || result == CURLE_FILESIZE_EXCEEDED) {
      t.body.clear();
      t.body.shrink_to_fit();
      out.push_back(HttpEvent{
          t.id, HttpEvent::Kind::Failed, 0, -1, status, {}, NetFailure::Io, tooLarge(t.maxBytes)});
    } else if (result != CURLE_OK) {
      long osErrno = 0;
      curl().curl_easy_getinfo(t.easy.get(), CURLINFO_OS_ERRNO, &osErrno);
      HttpEvent e = failure(result, t.error.data(), osErrno, t.timeoutMs);
      e.id = t.id;
      e.status = status;
      out.push_back(std::move(e));
    } else if (status >= 400) {
      // curl counts an error status as a successful transfer, so it is turned into a failure here.
      // The body received with it is not passed on.
      out.push_back(HttpEvent{t.id,
                              HttpEvent::Kind::Failed,
                              0,
                              -1,
                              status,
                              {},
                              NetFailure::Io,
                              "HTTP " + std::to_string(status)});
    } else {
      // Taken before the body is moved into the event.
      auto size = static_cast<std::int64_t>(t.body.size());
      out.push_back(
          HttpEvent{t.id, HttpEvent::Kind::Complete, 0, size, status, std::move(t.body), {}, {}});
    }
  }

  // Progress is reported after curl has worked and before finished transfers are collected, so the
  // last bytes of a body still show up as Progress ahead of Complete or Failed.
  std::vector<HttpEvent> poll() {
    std::vector<HttpEvent> out = std::move(queued);
    queued.clear();
    auto reads = std::move(locals);
    locals.clear();
    for (const Local& l : reads) readLocal(l, out);
    // Also keeps a client without transfers away from curl(), which may not be loaded at that
    // point.
    if (transfers.empty()) return out;

    int running = 0;
    curl().curl_multi_perform(multi.get(), &running);
    for (auto& [id, t] : transfers) reportProgress(*t, out);
    int left = 0;
    while (CURLMsg* msg = curl().curl_multi_info_read(multi.get(), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl().curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // Copied first, because removing the handle from the multi handle invalidates msg.
      CURLcode result = msg->data.result;
      curl().curl_multi_remove_handle(multi.get(), msg->easy_handle);
      if (!t) continue;
      finish(*t, result, out);
      // Destroys the transfer and its easy handle, which is why finish() runs before it and the
      // handle has already left the multi handle.
      transfers.erase(t->id);
    }
    return out;
  }

  std::string appDir;
  std::unique_ptr<CURLM, MultiDeleter> multi;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
  std::vector<Local> locals;
  std::vector<HttpEvent> queued;
  HttpRequestId nextId = 0;
};

HttpClient::HttpClient(std::string appDir) : impl_(std::make_unique<Impl>(std::move(appDir))) {}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::start(HttpRequest request) {
  // Counts up before use, so the first id is 1 and 0 stays the value of an event that has no
  // request set.
  HttpRequestId id = ++impl_->nextId;
  std::string scheme = urlScheme(request.url);
  if (scheme.empty()) {
    impl_->locals.push_back({id, request.url, request.maxBytes});
  } else if (scheme == "http" || scheme == "https") {
    impl_->startTransfer(id, request);
  } else {
    impl_->refuse(id, NetFailure::Security, "scheme not allowed: " + scheme);
  }
  return id;
}

void HttpClient::cancel(HttpRequestId id) {
  // A request may be waiting in any of three places: as a queued failure, as an unread file or as
  // a running transfer. The first two are simply erased; a transfer must also leave the multi
  // handle before its easy handle is cleaned up.
  std::erase_if(impl_->queued, [id](const HttpEvent& e) { return e.id == id; });
  std::erase_if(impl_->locals, [id](const Impl::Local& l) { return l.id == id; });
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return;
  curl().curl_multi_remove_handle(impl_->multi.get(), it->second->easy.get());
  impl_->transfers.erase(it);
}

std::vector<HttpEvent> HttpClient::poll() {
  return impl_->poll();
}

}  // namespace platform::net
