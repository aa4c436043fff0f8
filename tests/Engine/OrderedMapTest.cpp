/*
 * Fixes the iteration order of the ordered containers, which is insertion order until something is
 * erased. Freed slots are then refilled, last freed first, before the end grows.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/OrderedMap.h"

using Engine::OrderedMap;
using Engine::OrderedSet;

TEST(OrderedMap, KeepsInsertionOrderAndReusesTheLastFreedSlotFirst) {
  OrderedSet<std::string> set;
  for (const char* id : {"2", "3", "4", "5"}) set.Add(id);
  set.Erase("3");
  set.Erase("5");
  set.Add("6");  // takes the slot of 5, freed last
  set.Add("7");  // then the slot of 3
  set.Add("8");  // then the end
  // The first four ids fill slots 0 to 3. Erasing frees slot 1, then slot 3; 6 goes into 3, 7 into
  // 1 and 8 into the new slot 4.
  EXPECT_EQ(set.Items(), (std::vector<std::string>{"2", "7", "4", "6", "8"}));
}

TEST(OrderedMap, ReplacingKeepsThePlaceAndClearStartsOver) {
  OrderedMap<int, std::string> map;
  map.Insert(1, "a");
  map.Insert(2, "b");
  EXPECT_FALSE(map.Insert(1, "c"));
  EXPECT_EQ(map.Values(), (std::vector<std::string>{"c", "b"}));
  map.Erase(1);
  map.Clear();
  map.Insert(9, "z");
  map.Insert(8, "y");
  EXPECT_EQ(map.Keys(), (std::vector<int>{9, 8}));
  EXPECT_EQ(*map.Find(8), "y");
  EXPECT_EQ(map.Find(1), nullptr);
}
