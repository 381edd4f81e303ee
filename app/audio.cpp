// SDL_mixer playback of the engine's audio sources.
#include "app/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {
namespace {
constexpr int kChannels = 32;       // clips at once; a tap storm drops the oldest
constexpr int kSampleRate = 44100;  // the generated clips' rate
constexpr int kChunkBytes = 1024;   // about 23 ms of latency

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::string clipFile(const std::string& clip, bool music) {
  if (clip.find('/') != std::string::npos) return clip + ".wav";
  return (music ? "Music/" : "Sounds/") + clip + ".wav";
}

AudioPlayer::AudioPlayer(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

AudioPlayer::~AudioPlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [f, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [f, m] : musics_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioPlayer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eng::logInfo("audio", std::string("no audio (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
    eng::logInfo("audio", std::string("no audio device (") + Mix_GetError() + "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  channelOwner_.assign(kChannels, 0);
  open_ = true;
  return true;
}

void AudioPlayer::setPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

Mix_Chunk* AudioPlayer::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  const std::string path = (assetDir_ / file).string();
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) eng::logWarn("audio", "clip " + path + " missing: not played");
  chunks_[file] = c;
  return c;
}

Mix_Music* AudioPlayer::music(const std::string& file) {
  auto it = musics_.find(file);
  if (it != musics_.end()) return it->second;
  const std::string path = (assetDir_ / file).string();
  Mix_Music* m = Mix_LoadMUS(path.c_str());
  if (!m) eng::logWarn("audio", "music " + path + " missing: not played");
  musics_[file] = m;
  return m;
}

int AudioPlayer::playChunk(const std::string& file, bool loop, float volume, std::uint64_t owner) {
  Mix_Chunk* c = chunk(file);
  if (!c) return -1;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: cut the oldest so the newest tap is heard.
    channel = Mix_GroupOldest(-1);
    if (channel >= 0) channel = Mix_PlayChannel(channel, c, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= kChannels) return -1;
  Mix_Volume(channel, mixVolume(volume));
  channelOwner_[static_cast<std::size_t>(channel)] = owner;
  return channel;
}

void AudioPlayer::stop(Tracked& t, std::uint64_t id) {
  // Only what is still this source's: its channel may have been reused by another.
  if (t.channel >= 0 && channelOwner_[static_cast<std::size_t>(t.channel)] == id && Mix_Playing(t.channel))
    Mix_HaltChannel(t.channel);
  t.channel = -1;
  t.looping = false;
  if (t.ownsMusic && musicOwner_ == id) {
    Mix_HaltMusic();
    musicOwner_ = 0;
  }
  t.ownsMusic = false;
}

void AudioPlayer::follow(const eng::AudioSource& s, Tracked& t, float globalVolume) {
  const std::uint64_t id = s.id();
  t.volume = s.mute ? 0 : s.volume * globalVolume;
  if (s.stopSerial() != t.stopSerial) {
    t.stopSerial = s.stopSerial();
    stop(t, id);
  }
  if (s.playSerial() != t.playSerial) {
    t.playSerial = s.playSerial();
    stop(t, id);  // a source plays one clip at a time, as the sound bank expects
    if (s.isPlaying() && !s.clip.empty()) {
      if (s.music) {
        if (Mix_Music* m = music(clipFile(s.clip, true))) {
          // Tank music is a loop; a music source always repeats.
          Mix_VolumeMusic(mixVolume(t.volume));
          if (Mix_PlayMusic(m, -1) == 0) {
            musicOwner_ = id;
            t.ownsMusic = true;
          }
        }
      } else {
        t.channel = playChunk(clipFile(s.clip, false), s.loop, t.volume, id);
        t.looping = s.loop && t.channel >= 0;
      }
    }
  }
  if (s.oneShotSerial() != t.oneShotSerial) {
    t.oneShotSerial = s.oneShotSerial();
    if (!s.lastOneShot().empty()) playChunk(clipFile(s.lastOneShot(), false), false, t.volume, id);
  }
  // A source switched off (its object deactivated) falls silent.
  if (!s.isPlaying() && (t.ownsMusic || t.looping)) stop(t, id);
  if (t.channel >= 0 && channelOwner_[static_cast<std::size_t>(t.channel)] == id) Mix_Volume(t.channel, mixVolume(t.volume));
  if (t.ownsMusic) Mix_VolumeMusic(mixVolume(t.volume));
  // A paused source holds its music or channel where it is, and goes on from there.
  if (s.isPaused() != t.paused) {
    t.paused = s.isPaused();
    const bool ownChannel = t.channel >= 0 && channelOwner_[static_cast<std::size_t>(t.channel)] == id;
    if (t.paused) {
      if (t.ownsMusic && musicOwner_ == id) Mix_PauseMusic();
      if (ownChannel) Mix_Pause(t.channel);
    } else {
      if (t.ownsMusic && musicOwner_ == id) Mix_ResumeMusic();
      if (ownChannel) Mix_Resume(t.channel);
    }
  }
}

void AudioPlayer::update(eng::World& world) {
  if (!open_) return;
  for (auto& [id, t] : sources_) t.seen = false;
  const float global = std::clamp(world.audioVolume, 0.0f, 1.0f);
  // Inactive sources are followed too (silently), so one that is switched off and on
  // again does not replay the clip it played before. The world lists its sources: no
  // walk of every object and component each frame.
  for (const eng::AudioSource* s : world.audioSources()) {
    if (s->destroyed()) continue;
    const bool fresh = !sources_.count(s->id());
    Tracked& t = sources_[s->id()];
    t.seen = true;
    if (s->gameObject().activeInHierarchy() && s->enabled()) {
      follow(*s, t, global);
      continue;
    }
    if (!fresh && (t.looping || t.ownsMusic)) stop(t, s->id());
    t.playSerial = s->playSerial();
    t.stopSerial = s->stopSerial();
    t.oneShotSerial = s->oneShotSerial();
  }
  // Sources that are gone (destroyed with their scene): their loops and music end with
  // them; their short clips play out.
  for (auto it = sources_.begin(); it != sources_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    if (it->second.ownsMusic || it->second.looping) stop(it->second, it->first);
    it = sources_.erase(it);
  }
}

}  // namespace app
