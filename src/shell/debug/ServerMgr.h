#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "shell/debug/FrameReader.h"

namespace engine {
class Event;
class Socket;
}  // namespace engine

namespace shell {

// The debug screenshot link: a TCP client of the local screenshot tool. It
// reads framed commands, turns "photo" into a ServerEvent::PHOTO on the frame
// loop's next turn, and sends screenshots back as type-2 frames. At most one
// photo waits to be taken: those that come while one waits are dropped, and a
// line says how many. One connection attempt, no reconnection;
// the application never closes it.
class ServerMgr : public engine::EventDispatcher {
 public:
  static constexpr int OPCODE = FrameReader::OPCODE;
  static constexpr int LENGTH = FrameReader::LENGTH;
  static constexpr int BODY = FrameReader::BODY;
  static constexpr int PORT = 52001;
  static constexpr std::uint16_t SCREENSHOT = 2;

  // A link that connects to `port`; nothing happens until start().
  explicit ServerMgr(int port = PORT);
  ~ServerMgr() override;

  // The one link, created on the first call: creation looks for "ip.txt" in
  // the application directory and, when it is there, connects to
  // "localhost". `port` counts only for the call that creates the link.
  static std::shared_ptr<ServerMgr> getInstance(int port = PORT);
  // Drops the one link (tests start each case afresh).
  static void resetInstance();

  // Connects to `ip` on the link's port, unless a connection is held.
  void start(const std::string& ip);
  // Sends `body` as the body of a type-2 frame.
  void save(const std::vector<std::uint8_t>& body);
  // Writes raw bytes to the connection and flushes; without a connected
  // socket the bytes are dropped.
  void sendData(const std::string& bytes);

  bool connected() const;
  int port() const { return port_; }
  int pending() const { return reader_.pending(); }
  bool photoPending() const { return photoPending_; }

 private:
  void onConnect(engine::Event& e);
  void onIoError(engine::Event& e);
  void onSecurityError(engine::Event& e);
  void onData(engine::Event& e);
  void onClose(engine::Event& e);
  void listenTo(engine::Socket& socket);
  void stopListening(engine::Socket& socket);
  void handleCommand(const std::vector<std::uint8_t>& body);
  void takePhoto();

  static std::shared_ptr<ServerMgr> _instance;

  int port_;
  std::shared_ptr<engine::Socket> _socket;
  // Sockets whose connection attempt is still running.
  std::vector<std::shared_ptr<engine::Socket>> attempts_;
  FrameReader reader_;
  bool photoPending_ = false;
  int photosDropped_ = 0;
};

}  // namespace shell
