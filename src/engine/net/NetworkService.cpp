#include "engine/net/NetworkService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/net/Socket.h"
#include "engine/net/URLLoader.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Which service belongs to which runtime. A runtime lives on one thread, so
// the table is per thread, like the current runtime itself.
std::vector<std::pair<const Runtime*, NetworkService*>>& services() {
  thread_local std::vector<std::pair<const Runtime*, NetworkService*>> table;
  return table;
}
}  // namespace

NetworkService::NetworkService(Runtime& runtime, std::string appDir)
    : runtime_(runtime),
      http_(std::move(appDir)),
      link_(std::make_shared<NetworkLink>(NetworkLink{this})) {
  if (of(runtime)) throw std::logic_error("the runtime already has a NetworkService");
  services().emplace_back(&runtime, this);
  pollHook_ = runtime_.addPollHook([this] { poll(); });
}

NetworkService::~NetworkService() {
  link_.reset();
  runtime_.removePollHook(pollHook_);
  std::erase_if(services(), [this](auto& entry) { return entry.second == this; });
  // Released after the link expired, so their destructors do not call back.
  auto loads = std::move(loads_);
  auto sockets = std::move(sockets_);
  loads.clear();
  sockets.clear();
}

NetworkService* NetworkService::of(const Runtime& runtime) {
  for (auto& [rt, service] : services())
    if (rt == &runtime) return service;
  return nullptr;
}

void NetworkService::poll() {
  pollLoads();
  pollSockets();
}

void NetworkService::pollLoads() {
  if (loads_.empty()) return;
  for (auto& event : http_.poll()) {
    auto it = loads_.find(event.id);
    if (it == loads_.end()) continue;  // closed while its events were queued
    Held<URLLoader> held = it->second;
    bool last = event.kind == platform::net::HttpEvent::Kind::Complete ||
                event.kind == platform::net::HttpEvent::Kind::Failed;
    if (last) loads_.erase(it);
    held.item->deliver(event);
  }
}

void NetworkService::pollSockets() {
  if (sockets_.empty()) return;
  auto snapshot = sockets_;
  for (auto& held : snapshot) {
    // A socket closed by a handler earlier in this round is skipped.
    bool present = std::any_of(sockets_.begin(), sockets_.end(),
                               [&](const Held<Socket>& h) { return h.item == held.item; });
    if (present) held.item->pump();
  }
}

platform::net::HttpRequestId NetworkService::startLoad(URLLoader& loader,
                                                       platform::net::HttpRequest request) {
  const std::string& u = request.url;
  if ((u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0) &&
      requestLog_.size() < kRequestLogLimit) {
    std::string form = platform::net::formEncode(request.form);
    bool post = request.method == platform::net::HttpRequest::Method::Post;
    std::string line = post ? "POST " + u + " " + form : "GET " + u;
    if (!post && !form.empty()) line += (u.find('?') == std::string::npos ? "?" : "&") + form;
    requestLog_.push_back(std::move(line));
  }
  auto id = http_.start(std::move(request));
  loads_.emplace(id, Held<URLLoader>{&loader, loader.strongRef()});
  return id;
}

void NetworkService::cancelLoad(platform::net::HttpRequestId id) {
  http_.cancel(id);
  // Released after erasing, so a destructor that runs sees a consistent table.
  auto it = loads_.find(id);
  if (it == loads_.end()) return;
  Held<URLLoader> held = std::move(it->second);
  loads_.erase(it);
}

void NetworkService::addSocket(Socket& socket) {
  bool present = std::any_of(sockets_.begin(), sockets_.end(),
                             [&](const Held<Socket>& h) { return h.item == &socket; });
  if (!present) sockets_.push_back({&socket, socket.strongRef()});
}

void NetworkService::removeSocket(const Socket& socket) {
  auto it = std::find_if(sockets_.begin(), sockets_.end(),
                         [&](const Held<Socket>& h) { return h.item == &socket; });
  if (it == sockets_.end()) return;
  Held<Socket> held = std::move(*it);
  sockets_.erase(it);
}

}  // namespace engine
