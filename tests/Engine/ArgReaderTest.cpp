// The shared command-line reader: options and operands, "--" and the
// attached "--name=value" form, values at the end of the words.
#include <gtest/gtest.h>

#include "Engine/Core/ArgReader.h"

namespace {

// Each word read, as "option NAME[=VALUE]" or "operand WORD"; options named
// in `withValue` take a value ("<none>" when the words end first).
std::vector<std::string> Read(std::vector<std::string> args, Engine::ArgReader::Forms forms,
                              const std::vector<std::string>& withValue = {"--save"}) {
  Engine::ArgReader r(std::move(args), forms);
  std::vector<std::string> out;
  while (r.Next()) {
    if (!r.IsOption()) {
      out.push_back("operand " + r.Word());
      continue;
    }
    std::string line = "option " + r.Name();
    if (std::find(withValue.begin(), withValue.end(), r.Name()) != withValue.end())
      line += "=" + r.Value().value_or("<none>");
    else if (r.HasAttached())
      line += " attached";
    out.push_back(line);
  }
  return out;
}

}  // namespace

TEST(ArgReader, OptionsOperandsAndTheirForms) {
  using V = std::vector<std::string>;
  const Engine::ArgReader::Forms all{};
  const Engine::ArgReader::Forms plain{.endOfOptions = false, .attachedValues = false};
  EXPECT_EQ(Read({"list", "--save", "a.db", "-", "-h"}, all),
            (V{"operand list", "option --save=a.db", "operand -", "option -h"}));
  EXPECT_EQ(Read({"--save=a.db", "--force=1", "--save="}, all),
            (V{"option --save=a.db", "option --force attached", "option --save="}));
  EXPECT_EQ(Read({"--", "--save", "--", "x"}, all), (V{"operand --save", "operand --", "operand x"}));
  EXPECT_EQ(Read({"--save"}, all), (V{"option --save=<none>"}));
  EXPECT_EQ(Read({"--save", "--map"}, all), (V{"option --save=--map"}));  // a value may look like an option
  EXPECT_EQ(Read({"--save=a.db", "--", "x"}, plain), (V{"option --save=a.db", "option --", "operand x"}));
  EXPECT_EQ(Read({}, all), V{});
}
