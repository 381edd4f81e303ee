// Sound through SDL_mixer: every active AudioSource is watched each frame and its plays,
// stops and one-shots are heard ("<assets>/Sounds/<clip>.wav", music
// "<assets>/Music/<n>.wav" looping), at its volume times the world's global volume.
// With no audio device the game runs silent after one log line.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {
class World;
class AudioSource;
}  // namespace eng

namespace app {

// The file of a clip: a clip with a folder ("Sounds/buy", "Music/2") is taken as it is,
// a bare name goes to "Music/" for music sources and "Sounds/" otherwise.
[[nodiscard]] std::string clipFile(const std::string& clip, bool music);

class AudioPlayer {
 public:
  explicit AudioPlayer(std::filesystem::path assetDir);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Opens the device; false (logged once) when there is none: the player stays silent.
  bool open();
  [[nodiscard]] bool isOpen() const { return open_; }
  // Follows the sources after the frame: starts, stops, volumes, sources that went away.
  void update(eng::World& world);
  // Silences everything (the app went to the background) or lets it play again.
  void setPaused(bool paused);

 private:
  struct Tracked {
    unsigned playSerial = 0, stopSerial = 0, oneShotSerial = 0;
    int channel = -1;       // the channel of its looping / current clip
    bool looping = false;   // the channel repeats until stopped
    bool ownsMusic = false;
    bool seen = false;
    bool paused = false;    // its music or channel is held where it was
    float volume = 1;
  };
  void follow(const eng::AudioSource& source, Tracked& t, float globalVolume);
  void stop(Tracked& t, std::uint64_t id);
  int playChunk(const std::string& file, bool loop, float volume, std::uint64_t owner);
  Mix_Chunk* chunk(const std::string& file);
  Mix_Music* music(const std::string& file);

  std::filesystem::path assetDir_;
  bool open_ = false;
  std::unordered_map<std::uint64_t, Tracked> sources_;  // by component id
  std::vector<std::uint64_t> channelOwner_;             // source id per channel
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: missing (logged once)
  std::unordered_map<std::string, Mix_Music*> musics_;
  std::uint64_t musicOwner_ = 0;
};

}  // namespace app
