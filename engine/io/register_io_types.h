#pragma once
// Registers the component types of engine/io with the global type registry.

namespace engine {

void register_io_types();

}  // namespace engine
