/*
 * Checks that BoxedOptional behaves as an optional value: equality compares the contents, each
 * copy holds storage of its own, and assigning an empty one empties the target.
 */
#include "platform/grid/boxed_optional.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BoxedOptional, BehavesAsAValue) {
  BoxedOptional<std::string> empty;
  BoxedOptional<std::string> held;
  held = std::string("Sans");
  EXPECT_FALSE(empty.has_value());
  EXPECT_EQ(empty.value_or("default"), "default");
  EXPECT_EQ(held.value_or("default"), "Sans");
  EXPECT_FALSE(empty == held);
  // Two empty ones compare equal; an empty one and a held one do not.
  EXPECT_TRUE(empty == BoxedOptional<std::string>{});

  BoxedOptional<std::string> copy = held;
  EXPECT_TRUE(copy == held) << "equal by value, not by box";
  copy->append(" Bold");
  EXPECT_EQ(*held, "Sans") << "a copy has a box of its own";
  EXPECT_FALSE(copy == held);

  copy = empty;
  EXPECT_FALSE(copy.has_value());
  // After the move the value is read from the destination; the source is not checked.
  BoxedOptional<std::string> moved = std::move(held);
  EXPECT_EQ(*moved, "Sans");
}

}  // namespace
