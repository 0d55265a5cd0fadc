#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"
#include "shell/sound/SoundValue.h"

namespace shell {

// A sound request of a moving entity: its kind, how far it is from the hero
// and the kind of sound (see the cooldowns).
struct SoundRequest {
  std::string taxonomy;
  double distanceToHero = 0;
  std::string type;
};

// A class-wide sound facade: an ambient loop, one-shot sounds, sounds of
// interface objects and cooled-down requests of moving entities. Everything
// works through one instance, made by initialize(); without it every
// operation does nothing.
class SoundManager {
 public:
  static constexpr int AMBIENT_CHANNEL = 0;
  static constexpr int kAmbientLoops = 2147483647;
  static constexpr double kAmbientVolume = 40;
  static constexpr double kRecoveredAmbientVolume = 0.75;
  static constexpr double kFarthest = 1000;

  static void initialize();
  static bool hasInstance() { return sInstance != nullptr; }

  // Stops the ambient loop and forgets its channel.
  static void pause();
  // Starts the last ambient sound again when none plays, then sets its volume.
  static void resume();

  static std::shared_ptr<engine::SoundChannel> playAmbient(const SoundValue& sound = {},
                                                           int channel = AMBIENT_CHANNEL);
  // `sound` may be a list: [sound, loops, startTime, volume, fadeIn,
  // channelSpec] plays with those arguments; any other list plays one of its
  // elements at random.
  static std::shared_ptr<engine::SoundChannel> playSound(const SoundValue& sound, int loops = 0,
                                                         double startTime = 0, double volume = 50,
                                                         bool fadeIn = false, int channelSpec = -1);
  static void mute();
  static void recover();
  static bool muted() { return sMuted; }

  static void mapGUI(const std::shared_ptr<engine::DisplayObject>& target, const SoundValue& sound);
  // Maps a class: its objects, and those of classes derived from it.
  template <class T>
  static void mapGUIClass(const SoundValue& sound) {
    mapClass(
        std::type_index(typeid(T)),
        [](const engine::DisplayObject& o) { return dynamic_cast<const T*>(&o) != nullptr; },
        sound);
  }
  static std::shared_ptr<engine::SoundChannel> playGuiSound(const engine::DisplayObject& guiObject);

  static void registSoundAlias(const std::string& a, const SoundValue& sound);

  static void setSound(const std::string& clazz, const std::string& type, const SoundValue& sound);
  static void addRequest(const SoundRequest& request);
  // One pass over the queued requests; `delta` is the time since the last
  // pass in seconds.
  static void playSoundRequests(double delta);
  // The cooldown of a request type in seconds (0 for types without one).
  static double cooldown(const std::string& type);

  // Adds the named sounds of the runtime to the asset table.
  static void loadAssets(const std::vector<std::string>& soundAssets);
  // The channel table: asset names by channel number; mapChannel stores a
  // sound in an entry itself, which getSound prefers.
  static void setChannelMap(const std::map<int, std::string>& map);
  static void mapChannel(int channel, const std::shared_ptr<engine::Sound>& sound);
  static std::shared_ptr<engine::Sound> getSound(int channel);
  static std::shared_ptr<engine::SoundChannel> playChannel(int channel, int loops = 0,
                                                           double volume = 50);
  static void clear();

  // The current ambient channel (for tests and diagnostics).
  static std::shared_ptr<engine::SoundChannel> ambientChannel() { return sAmbient; }
  // Drops the instance and every class-wide value (for tests).
  static void reset();

 private:
  struct GuiClass {
    std::type_index type;
    std::function<bool(const engine::DisplayObject&)> isInstance;
    SoundValue sound;
  };
  struct ChannelEntry {
    std::string assetName;
    std::shared_ptr<engine::Sound> sound;
  };
  struct GuiObject {
    std::weak_ptr<engine::DisplayObject> object;
    SoundValue sound;
  };

  static void mapClass(std::type_index type,
                       std::function<bool(const engine::DisplayObject&)> isInstance,
                       const SoundValue& sound);
  static std::shared_ptr<engine::SoundChannel> playOne(const SoundValue& sound, int loops,
                                                       double startTime, double volume,
                                                       int channelSpec);
  static std::shared_ptr<engine::Sound> resolve(const SoundValue& sound);
  static void setAmbientVolume(double volume);

  // Per instance.
  double ambientVolume_ = 50;
  std::map<std::string, std::shared_ptr<engine::Sound>> assets_;
  std::map<int, ChannelEntry> channels_;
  std::vector<GuiClass> guiClasses_;

  // Class-wide.
  static inline std::unique_ptr<SoundManager> sInstance;
  static inline std::shared_ptr<engine::SoundChannel> sAmbient;
  static inline bool sMuted = false;
  static inline SoundValue sLastAmbient;
  static inline std::map<std::string, std::map<std::string, SoundValue>> sSoundLists;
  static inline std::vector<SoundRequest> sRequests;
  static inline std::vector<std::string> sHandled;
  static inline std::vector<GuiObject> sGuiObjects;
  static inline std::map<std::string, SoundValue> sAliases;
  static inline std::map<std::string, double> sLastPlayed;
  static inline double sClock = 0;
};

}  // namespace shell
