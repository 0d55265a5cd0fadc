#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace engine {

class Object;
class Runtime;
class URLLoader;
class Socket;
class NetworkService;

// How loaders and sockets reach their service without outliving it: the link
// expires when the service goes.
struct NetworkLink {
  NetworkService* service;
};

// The network of one runtime: it owns the HTTP client, polls it and every
// open socket at the start of each tick (through the runtime's poll hooks),
// and delivers what happened as events, so completions always arrive on the
// frame loop between ticks. It holds every running load and every connecting
// or connected socket strongly, so one that nobody else keeps still finishes.
// Create it after its runtime and destroy it before.
class NetworkService {
 public:
  // Paths without a scheme load from under `appDir`. Throws
  // std::logic_error when the runtime already has a service.
  NetworkService(Runtime& runtime, std::string appDir);
  ~NetworkService();
  NetworkService(const NetworkService&) = delete;
  NetworkService& operator=(const NetworkService&) = delete;

  // The service of a runtime, or null.
  static NetworkService* of(const Runtime& runtime);

  // Delivers what the platform reported since the last call. Runs by itself
  // at the start of every tick; calling it between ticks is harmless.
  void poll();

  Runtime& runtime() { return runtime_; }
  std::size_t runningLoads() const { return loads_.size(); }
  std::size_t openSockets() const { return sockets_.size(); }
  std::weak_ptr<NetworkLink> link() const { return link_; }
  // Every HTTP request sent so far, one line each: "GET URL" or "POST URL
  // BODY" (the query of a GET and the body of a POST form-encoded). Keeps the
  // first kRequestLogLimit lines.
  static constexpr std::size_t kRequestLogLimit = 10000;
  const std::vector<std::string>& requestLog() const { return requestLog_; }

  // --- used by URLLoader and Socket ---
  platform::net::HttpRequestId startLoad(URLLoader& loader, platform::net::HttpRequest request);
  void cancelLoad(platform::net::HttpRequestId id);
  void addSocket(Socket& socket);
  void removeSocket(const Socket& socket);

 private:
  template <class T>
  struct Held {
    T* item;
    std::shared_ptr<Object> keep;  // null for an object not owned by a shared_ptr
  };
  void pollLoads();
  void pollSockets();

  Runtime& runtime_;
  platform::net::HttpClient http_;
  std::map<platform::net::HttpRequestId, Held<URLLoader>> loads_;
  std::vector<Held<Socket>> sockets_;
  std::uint64_t pollHook_ = 0;
  std::shared_ptr<NetworkLink> link_;
  std::vector<std::string> requestLog_;
};

}  // namespace engine
