#pragma once
// A table of calls that must fail, each with the exact message of the
// Engine::Error it raises: the misuse tests of the framework and its users.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"

namespace VexloTest {

struct ErrorCase {
  std::function<void()> call;
  std::string message;
};

// Runs every call: each raises an Engine::Error with exactly its message.
inline void ExpectErrors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Engine::Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace VexloTest
