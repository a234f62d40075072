/*
 * Exposes the three coordinates as separately named registry fields.
 */
#include "dialogue/vec3.h"

namespace vetrik {

void Vec3::reflect(engine::TypeBuilder<Vec3>& t) { t.field("x", &Vec3::x).field("y", &Vec3::y).field("z", &Vec3::z); }

}  // namespace vetrik
