// SDL_mixer, loaded when the sound player first uses it (after the first frame is
// shown) rather than with the program: it and its decoders (FLAC, Vorbis, Opus, MP3,
// MIDI, trackers, ...) are over a dozen libraries the loader would map and link before
// `main`. The program does not link SDL_mixer; these are the mixer functions the game
// calls, each loading the library on its first call and calling the library's own.
// Without the library (logged once) the device does not open and the game runs silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/shared_library.h"

namespace {

eng::SharedLibrary mixer{{.file = "libSDL2_mixer-2.0.so.0",
                          .logModule = "audio",
                          .level = eng::LogLevel::Info,
                          .withoutIt = "the game runs silent: install the Debian package libsdl2-mixer-2.0-0"}};

}  // namespace

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  GF_LOADED_FUNCTION(mixer, Mix_OpenAudio);
  if (!real_fn) {
    SDL_SetError("%s cannot be loaded", mixer.file());
    return -1;
  }
  return real_fn(frequency, format, channels, chunksize);
}

void Mix_CloseAudio(void) {
  GF_CALL_LOADED(mixer, Mix_CloseAudio, void());
}

int Mix_AllocateChannels(int channels) {
  GF_CALL_LOADED(mixer, Mix_AllocateChannels, 0, channels);
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
  GF_CALL_LOADED(mixer, Mix_LoadWAV, nullptr, file);
}

Mix_Music* Mix_LoadMUS(const char* file) {
  GF_CALL_LOADED(mixer, Mix_LoadMUS, nullptr, file);
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
  GF_CALL_LOADED(mixer, Mix_FreeChunk, void(), chunk);
}

void Mix_FreeMusic(Mix_Music* music) {
  GF_CALL_LOADED(mixer, Mix_FreeMusic, void(), music);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  GF_CALL_LOADED(mixer, Mix_PlayChannel, -1, channel, chunk, loops);
}

int Mix_PlayMusic(Mix_Music* music, int loops) {
  GF_CALL_LOADED(mixer, Mix_PlayMusic, -1, music, loops);
}

int Mix_GroupOldest(int tag) {
  GF_CALL_LOADED(mixer, Mix_GroupOldest, -1, tag);
}

int Mix_Volume(int channel, int volume) {
  GF_CALL_LOADED(mixer, Mix_Volume, 0, channel, volume);
}

int Mix_VolumeMusic(int volume) {
  GF_CALL_LOADED(mixer, Mix_VolumeMusic, 0, volume);
}

int Mix_HaltChannel(int channel) {
  GF_CALL_LOADED(mixer, Mix_HaltChannel, 0, channel);
}

int Mix_HaltMusic(void) {
  GF_CALL_LOADED(mixer, Mix_HaltMusic, 0);
}

void Mix_Pause(int channel) {
  GF_CALL_LOADED(mixer, Mix_Pause, void(), channel);
}

void Mix_Resume(int channel) {
  GF_CALL_LOADED(mixer, Mix_Resume, void(), channel);
}

void Mix_PauseMusic(void) {
  GF_CALL_LOADED(mixer, Mix_PauseMusic, void());
}

void Mix_ResumeMusic(void) {
  GF_CALL_LOADED(mixer, Mix_ResumeMusic, void());
}

int Mix_Playing(int channel) {
  GF_CALL_LOADED(mixer, Mix_Playing, 0, channel);
}

int Mix_PlayingMusic(void) {
  GF_CALL_LOADED(mixer, Mix_PlayingMusic, 0);
}

}  // extern "C"
