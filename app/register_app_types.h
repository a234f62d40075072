#pragma once

namespace vetrik {

// The application's types: the scene changer, sound and music, the start screens, the level
// selection and the screen fitting.
void register_app_types();

}  // namespace vetrik
