// Key names are written in replay files: every key must round-trip, and names must stay put.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/key.h"

namespace engine {
namespace {

TEST(KeyNames, EveryKeyRoundTripsThroughAUniqueName) {
  std::set<std::string> names;
  // Walks the enum by index, so it relies on the Key values running from 0 without gaps. A shared
  // name fails at the insert, and ASSERT stops the test at the first key that has no name.
  for (std::size_t i = 0; i < key_count; ++i) {
    const Key k = static_cast<Key>(i);
    const std::string_view name = key_name(k);
    ASSERT_FALSE(name.empty()) << "key " << i;
    EXPECT_TRUE(names.insert(std::string(name)).second) << name << " is used twice";
    EXPECT_EQ(key_from_name(name), k) << name;
  }
}

// Pins the spelling itself: a key renamed the same way in both directions would still pass the
// round trip above, but not this.
TEST(KeyNames, NamesAreTheOnesReplayFilesUse) {
  const std::pair<Key, const char*> cases[] = {
      {Key::A, "A"},           {Key::Z, "Z"},
      {Key::Digit0, "Digit0"}, {Key::Digit1, "Digit1"},
      {Key::Digit9, "Digit9"}, {Key::Space, "Space"},
      {Key::Return, "Return"}, {Key::LeftControl, "LeftControl"},
      {Key::Escape, "Escape"}, {Key::Backspace, "Backspace"},
      {Key::Tab, "Tab"},       {Key::F11, "F11"},
      {Key::Left, "Left"},     {Key::Down, "Down"},
      {Key::Grave, "Grave"},   {Key::LeftBracket, "LeftBracket"},
      {Key::RightBracket, "RightBracket"}, {Key::Apostrophe, "Apostrophe"},
      {Key::Semicolon, "Semicolon"},       {Key::Slash, "Slash"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(key_name(key), name);
}

TEST(KeyNames, UnknownNamesAndTheCountHaveNoKey) {
  // Near misses: the lookup is exact, so a different case, a trailing space or a trailing newline
  // finds no key.
  for (const char* name : {"", "a", "space", "Count", "Digit10", "A ", "LeftBracket\n"})
    EXPECT_FALSE(key_from_name(name).has_value()) << '"' << name << '"';
  EXPECT_EQ(key_name(Key::Count), "");
}

}  // namespace
}  // namespace engine
