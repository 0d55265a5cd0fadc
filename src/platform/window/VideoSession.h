#pragma once

namespace platform {

// SDL's video system, running for as long as a session lives. Sessions
// share one start (SDL counts them): one held for the whole run, from before
// the display is first asked about, spares a second start of the video
// system (a new display connection) when the window opens.
class VideoSession {
 public:
  VideoSession();
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;

  // False when the video system failed to start (SDL_GetError says why).
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace platform
