/*
 * Gives each collider its id and family on construction, and describes the shared fields for
 * reflection.
 */
#include "engine/physics/collider.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t next_collider_id() {
  static std::atomic<std::uint64_t> last{0};
  // Incrementing first makes 1 the first id; the atomic keeps ids distinct across threads.
  return ++last;
}

}  // namespace

Collider::Collider() : id_(next_collider_id()) { join_family(family); }

void Collider::reflect(TypeBuilder<Collider>& t) {
  t.field("_isTrigger", &Collider::_isTrigger, false).field("_offset", &Collider::_offset, Vec2{});
}

}  // namespace engine
