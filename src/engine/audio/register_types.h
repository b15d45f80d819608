#pragma once
/// The audio folder's part in content: the types content may name, and the loaders of sound and video files.
#include "engine/scene/type.h"

namespace Engine {

class Assets;

/// AudioClip, AudioSource, AudioListener, VideoClip and VideoPlayer.
void RegisterAudioTypes(TypeRegistry& types);
/// .wav files load as AudioClip, .ogv files as VideoClip.
void AddAudioLoaders(Assets& assets);

}  // namespace Engine
