#include "shell/debug/ServerMgr.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/net/Socket.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/File.h"
#include "foundation/util/Reader.h"
#include "shell/debug/CommandBody.h"
#include "shell/debug/ServerEvent.h"

namespace shell {

namespace {

// The unread input of an engine socket as a byte source.
class SocketSource : public ByteSource {
 public:
  explicit SocketSource(engine::Socket& socket) : socket_(socket) {}
  std::size_t bytesAvailable() const override { return socket_.bytesAvailable(); }
  void read(std::uint8_t* out, std::size_t n) override {
    std::string bytes = socket_.readBytes(n);
    std::memcpy(out, bytes.data(), bytes.size());
  }

 private:
  engine::Socket& socket_;
};

void print(const std::string& line) {
  engine::Runtime::current().console().print(line);
}

}  // namespace

std::shared_ptr<ServerMgr> ServerMgr::_instance;

ServerMgr::ServerMgr(int port)
    : port_(port),
      reader_([this](std::uint16_t, const std::vector<std::uint8_t>& body) { handleCommand(body); },
              [](std::uint16_t type, std::uint32_t length) {
                if (type == FrameReader::COMMAND)
                  print("debug link: skipped a command of " + std::to_string(length) +
                        " bytes (longer than " + std::to_string(FrameReader::kMaxCommandBody) +
                        ")");
              }) {}

ServerMgr::~ServerMgr() {
  if (_socket) stopListening(*_socket);
  for (auto& s : attempts_) stopListening(*s);
}

std::shared_ptr<ServerMgr> ServerMgr::getInstance(int port) {
  if (_instance) return _instance;
  _instance = engine::make<ServerMgr>(port);
  // The marker's presence is what counts; its content means nothing here.
  auto marker = engine::File::applicationDirectory().resolvePath("ip.txt");
  auto reader = marker ? Reader::open(*marker) : nullptr;
  if (reader) {
    reader->close();
    _instance->start("localhost");
  }
  return _instance;
}

void ServerMgr::resetInstance() {
  _instance.reset();
}

void ServerMgr::start(const std::string& ip) {
  if (_socket) return;
  auto socket = engine::make<engine::Socket>();
  listenTo(*socket);
  attempts_.push_back(socket);
  socket->connect(ip, port_);
}

bool ServerMgr::connected() const {
  return _socket && _socket->connected();
}

void ServerMgr::save(const std::vector<std::uint8_t>& body) {
  std::string frame;
  frame.reserve(6 + body.size());
  auto n = static_cast<std::uint32_t>(body.size());
  frame.push_back(static_cast<char>(SCREENSHOT >> 8));
  frame.push_back(static_cast<char>(SCREENSHOT & 0xFF));
  for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<char>(n >> shift));
  frame.append(reinterpret_cast<const char*>(body.data()), body.size());
  print("length of body: " + std::to_string(body.size()));
  sendData(frame);
}

void ServerMgr::sendData(const std::string& bytes) {
  if (!connected()) return;
  _socket->writeBytes(bytes);
  _socket->flush();
}

void ServerMgr::listenTo(engine::Socket& socket) {
  using engine::ErrorEvent;
  using engine::Event;
  socket.addEventListener(Event::CONNECT, this, &ServerMgr::onConnect, false, 0, true);
  socket.addEventListener(ErrorEvent::IO_ERROR, this, &ServerMgr::onIoError, false, 0, true);
  socket.addEventListener(ErrorEvent::SECURITY_ERROR, this, &ServerMgr::onSecurityError, false, 0,
                          true);
  socket.addEventListener(engine::Socket::SOCKET_DATA, this, &ServerMgr::onData, false, 0, true);
  socket.addEventListener(Event::CLOSE, this, &ServerMgr::onClose, false, 0, true);
}

void ServerMgr::stopListening(engine::Socket& socket) {
  using engine::ErrorEvent;
  using engine::Event;
  socket.removeEventListener(Event::CONNECT, this, &ServerMgr::onConnect);
  socket.removeEventListener(ErrorEvent::IO_ERROR, this, &ServerMgr::onIoError);
  socket.removeEventListener(ErrorEvent::SECURITY_ERROR, this, &ServerMgr::onSecurityError);
  socket.removeEventListener(engine::Socket::SOCKET_DATA, this, &ServerMgr::onData);
  socket.removeEventListener(Event::CLOSE, this, &ServerMgr::onClose);
}

void ServerMgr::onConnect(engine::Event& e) {
  auto* socket = dynamic_cast<engine::Socket*>(e.target());
  if (!socket) return;
  auto it = std::find_if(attempts_.begin(), attempts_.end(),
                         [socket](const auto& s) { return s.get() == socket; });
  std::shared_ptr<engine::Socket> held;
  if (it != attempts_.end()) {
    held = *it;
    attempts_.erase(it);
  }
  if (_socket || !held) {
    // Only the first connection counts.
    stopListening(*socket);
    socket->close();
    return;
  }
  _socket = std::move(held);
}

void ServerMgr::onIoError(engine::Event& e) {
  auto* socket = dynamic_cast<engine::Socket*>(e.target());
  if (!socket) return;
  stopListening(*socket);
  // A failed attempt is given up for good; a held socket stays held, unconnected.
  std::erase_if(attempts_, [socket](const auto& s) { return s.get() == socket; });
}

void ServerMgr::onSecurityError(engine::Event&) {}

void ServerMgr::onClose(engine::Event&) {}

void ServerMgr::onData(engine::Event& e) {
  auto* socket = dynamic_cast<engine::Socket*>(e.target());
  if (!socket || socket != _socket.get()) return;
  SocketSource source(*socket);
  reader_.read(source);
}

void ServerMgr::handleCommand(const std::vector<std::uint8_t>& body) {
  if (commandText(body) != "photo") return;
  // Each photo encodes and sends the whole stage: a burst of commands taken
  // one after the other would stall the frame loop for as long as it lasts.
  if (photoPending_) {
    ++photosDropped_;
    return;
  }
  photoPending_ = true;
  engine::Runtime::current().post([life = lifeToken(), this] {
    if (!life.expired()) takePhoto();
  });
}

void ServerMgr::takePhoto() {
  auto keep = strongRef();
  photoPending_ = false;
  if (photosDropped_ > 0) {
    print("debug link: dropped " + std::to_string(photosDropped_) +
          " photo command(s) that came while a photo was waiting");
    photosDropped_ = 0;
  }
  print("take a photo");
  ServerEvent e(ServerEvent::PHOTO);
  dispatchEvent(e);
}

}  // namespace shell
