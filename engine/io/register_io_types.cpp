/*
 * Ties the name "AudioSource" to its class in the shared registry.
 */
#include "engine/io/register_io_types.h"

#include "engine/data/type_registry.h"
#include "engine/io/audio_source.h"

namespace engine {

void register_io_types() { TypeRegistry::global().add<AudioSource>("AudioSource"); }

}  // namespace engine
