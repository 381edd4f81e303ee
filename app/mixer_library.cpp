// SDL_mixer, loaded when the sound player first uses it (after the first frame is
// shown) rather than with the program: it and its decoders (FLAC, Vorbis, Opus, MP3,
// MIDI, trackers, ...) are over a dozen libraries the loader would map and link before
// `main`. The program does not link SDL_mixer; these are the mixer functions the game
// calls, each loading the library on its first call and calling the library's own.
// Without the library (logged once) the device does not open and the game runs silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/log.h"

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

void* library() {
  static void* const handle = [] {
    void* h = SDL_LoadObject(kLibrary);
    if (!h)
      eng::logInfo("audio", std::string("cannot load ") + kLibrary + " (" + SDL_GetError() +
                                "); the game runs silent: install the Debian package libsdl2-mixer-2.0-0");
    return h;
  }();
  return handle;
}

template <class Fn>
Fn real(const char* name) {
  void* h = library();
  return h ? reinterpret_cast<Fn>(SDL_LoadFunction(h, name)) : nullptr;
}

}  // namespace

// Each function looks its twin in the library up once.
#define GF_MIX_REAL(name) static const auto real_fn = real<decltype(&::name)>(#name)

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  GF_MIX_REAL(Mix_OpenAudio);
  if (!real_fn) {
    SDL_SetError("%s cannot be loaded", kLibrary);
    return -1;
  }
  return real_fn(frequency, format, channels, chunksize);
}

void Mix_CloseAudio(void) {
  GF_MIX_REAL(Mix_CloseAudio);
  if (real_fn) real_fn();
}

int Mix_AllocateChannels(int channels) {
  GF_MIX_REAL(Mix_AllocateChannels);
  return real_fn ? real_fn(channels) : 0;
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
  GF_MIX_REAL(Mix_LoadWAV);
  return real_fn ? real_fn(file) : nullptr;
}

Mix_Music* Mix_LoadMUS(const char* file) {
  GF_MIX_REAL(Mix_LoadMUS);
  return real_fn ? real_fn(file) : nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
  GF_MIX_REAL(Mix_FreeChunk);
  if (real_fn) real_fn(chunk);
}

void Mix_FreeMusic(Mix_Music* music) {
  GF_MIX_REAL(Mix_FreeMusic);
  if (real_fn) real_fn(music);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  GF_MIX_REAL(Mix_PlayChannel);
  return real_fn ? real_fn(channel, chunk, loops) : -1;
}

int Mix_PlayMusic(Mix_Music* music, int loops) {
  GF_MIX_REAL(Mix_PlayMusic);
  return real_fn ? real_fn(music, loops) : -1;
}

int Mix_GroupOldest(int tag) {
  GF_MIX_REAL(Mix_GroupOldest);
  return real_fn ? real_fn(tag) : -1;
}

int Mix_Volume(int channel, int volume) {
  GF_MIX_REAL(Mix_Volume);
  return real_fn ? real_fn(channel, volume) : 0;
}

int Mix_VolumeMusic(int volume) {
  GF_MIX_REAL(Mix_VolumeMusic);
  return real_fn ? real_fn(volume) : 0;
}

int Mix_HaltChannel(int channel) {
  GF_MIX_REAL(Mix_HaltChannel);
  return real_fn ? real_fn(channel) : 0;
}

int Mix_HaltMusic(void) {
  GF_MIX_REAL(Mix_HaltMusic);
  return real_fn ? real_fn() : 0;
}

void Mix_Pause(int channel) {
  GF_MIX_REAL(Mix_Pause);
  if (real_fn) real_fn(channel);
}

void Mix_Resume(int channel) {
  GF_MIX_REAL(Mix_Resume);
  if (real_fn) real_fn(channel);
}

void Mix_PauseMusic(void) {
  GF_MIX_REAL(Mix_PauseMusic);
  if (real_fn) real_fn();
}

void Mix_ResumeMusic(void) {
  GF_MIX_REAL(Mix_ResumeMusic);
  if (real_fn) real_fn();
}

int Mix_Playing(int channel) {
  GF_MIX_REAL(Mix_Playing);
  return real_fn ? real_fn(channel) : 0;
}

int Mix_PlayingMusic(void) {
  GF_MIX_REAL(Mix_PlayingMusic);
  return real_fn ? real_fn() : 0;
}

}  // extern "C"
