#pragma once
// Registers the "clip" and "animator" asset kinds with a store. A file with problems fails to load
// with an error whose first line says so and whose further lines are its problems, one per line, as
// LoadErrors::add_asset_error expects. The store must outlive its loaders (they load the pictures and
// clips the files name through it).
#include "engine/data/asset_store.h"

namespace engine {

void add_animation_loaders(AssetStore& store);

}  // namespace engine
