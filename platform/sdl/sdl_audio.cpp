/*
 * Plays the game's sounds by giving each source a mixer channel and keeping two tables in step:
 * sources_ leads from a source to its channel, channel_owner_ from a channel back to its source.
 * play() fetches the decoded sound from chunk_for(), takes a channel from free_channel() if the
 * source has none, and falls back to the clock when there is no sound to play or it will not
 * start. is_playing() then asks the mixer or that clock, depending on the source's silent flag.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/data/whole_file.h"
#include "engine/io/audio_clip.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 16;
// Source ids start at 1 (object ids), so 0 marks a channel nobody holds.
constexpr std::uint64_t kNobody = 0;

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = std::string("no audio: ") + SDL_GetError();
    return;
  }
  audio_subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error_ = std::string("no audio device: ") + Mix_GetError();
    return;
  }
  open_ = true;
  // The table is indexed by channel number, so it takes its length from the count the mixer
  // reports, not from the count asked for.
  channel_owner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), kNobody);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (open_) {
    // Sounds are halted and their chunks freed while the mixer is still open, and the mixer closes
    // before the SDL subsystem under it.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (audio_subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mix_Chunk* SdlAudioOutput::chunk_for(const AudioPlay& play) {
  if (!open_ || !play.clip || play.clip->file().empty()) return nullptr;
  const std::string file = play.clip->file().string();
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  // Read whole under the loader's limit, so a file that grew after it loaded cannot fill the memory.
  std::string bytes;
  std::string why;
  Mix_Chunk* chunk = nullptr;
  if (!read_whole_file(file, AudioClip::max_file_bytes, bytes, why)) {
    problems_.push_back("cannot read sound '" + file + "': " + why);
  } else {
    // SDL_RWFromConstMem only points into bytes, which lives until the return; the chunk holds its
    // own decoded samples. The final 1 has the mixer close the stream.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) problems_.push_back("cannot decode sound '" + file + "': " + Mix_GetError());
  }
  if (!chunk) SDL_Log("%s", problems_.back().c_str());
  // A null is kept too, so a bad file is neither read nor reported again.
  chunks_[file] = chunk;
  return chunk;
}

int SdlAudioOutput::free_channel() {
  for (std::size_t ch = 0; ch < channel_owner_.size(); ++ch) {
    const std::uint64_t owner = channel_owner_[ch];
    if (owner != kNobody && Mix_Playing(static_cast<int>(ch))) continue;
    // A finished sound's channel goes to the new source.
    if (owner != kNobody) sources_[owner].channel = -1;
    return static_cast<int>(ch);
  }
  // With 16 channels all sounding, the mixer goes to 32 and channel 16, the first new one, is
  // returned.
  const int count = static_cast<int>(channel_owner_.size());
  channel_owner_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), kNobody);
  return count;
}

void SdlAudioOutput::apply_volume(const Source& s) const {
  if (s.channel < 0) return;
  Mix_Volume(s.channel, s.mute ? 0 : static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME)));
}

void SdlAudioOutput::play(const AudioPlay& play) {
  Source& s = sources_[play.source_id];
  s.volume = std::clamp(play.volume, 0.0f, 1.0f);
  s.mute = play.mute;
  if (s.channel >= 0) Mix_HaltChannel(s.channel);
  s.silent = false;
  if (Mix_Chunk* chunk = chunk_for(play)) {
    if (s.channel < 0) {
      s.channel = free_channel();
      channel_owner_[static_cast<std::size_t>(s.channel)] = play.source_id;
    }
    // Set before the sound starts, since the channel may still have the volume of its previous
    // holder.
    apply_volume(s);
    if (Mix_PlayChannel(s.channel, chunk, play.loop ? -1 : 0) >= 0) return;
  }
  // Heard or not, the sound takes its time.
  s.silent = true;
  s.silent_start_ms = SDL_GetTicks64();
  s.silent_length = play.loop ? -1.0 : (play.clip ? play.clip->length() : 0.0);
}

void SdlAudioOutput::stop(std::uint64_t source_id) {
  auto it = sources_.find(source_id);
  if (it == sources_.end()) return;
  // The source keeps its channel after a stop, ready for its next play, until free_channel() gives
  // it to another.
  if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
  it->second.silent = false;
}

void SdlAudioOutput::set_volume(std::uint64_t source_id, float volume) {
  Source& s = sources_[source_id];
  s.volume = std::clamp(volume, 0.0f, 1.0f);
  apply_volume(s);
}

void SdlAudioOutput::set_mute(std::uint64_t source_id, bool mute) {
  Source& s = sources_[source_id];
  s.mute = mute;
  apply_volume(s);
}

bool SdlAudioOutput::is_playing(std::uint64_t source_id) const {
  auto it = sources_.find(source_id);
  if (it == sources_.end()) return false;
  const Source& s = it->second;
  if (s.silent) {
    if (s.silent_length < 0) return true;
    return static_cast<double>(SDL_GetTicks64() - s.silent_start_ms) < s.silent_length * 1000.0;
  }
  return s.channel >= 0 && Mix_Playing(s.channel) != 0;
}

int SdlAudioOutput::channel_of(std::uint64_t source_id) const {
  auto it = sources_.find(source_id);
  return it == sources_.end() ? -1 : it->second.channel;
}

}  // namespace engine
