// Displayed numbers in each language's way, through ICU's formats.
#include <gtest/gtest.h>

#include "Engine/UI/NumberFormats.h"

using namespace Engine;

TEST(NumberFormats, DecimalsGroupsAndPricesFollowTheLanguage) {
  struct Case {
    SystemLanguage language;
    const char* decimal;  // 0.005
    const char* count;    // 1234567
    const char* small;    // 1234: no group mark under five digits
    const char* price;    // US$ 0.99
  };
  // In the prices, Portuguese has a no-break space after US$, while Indonesian has the amount
  // directly after it.
  const std::vector<Case> cases = {
      {SystemLanguage::English, "0.005", "1,234,567", "1234", "$0.99"},
      {SystemLanguage::Portuguese, "0,005", "1.234.567", "1234", "US$\u00A00,99"},
      {SystemLanguage::Indonesian, "0,005", "1.234.567", "1234", "US$0,99"},
      {SystemLanguage::ChineseTraditional, "0.005", "1,234,567", "1234", "US$0.99"},
      {SystemLanguage::ChineseSimplified, "0.005", "1,234,567", "1234", "US$0.99"},
      {SystemLanguage::Japanese, "0.005", "1,234,567", "1234", "$0.99"},
      {SystemLanguage::Korean, "0.005", "1,234,567", "1234", "US$0.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SystemLanguageName(c.language));
    // This call starts from a number already written as invariant text; the two below start from
    // the integer itself.
    EXPECT_EQ(LocalNumberText("0.005", c.language), c.decimal);
    EXPECT_EQ(LocalInteger(1234567, c.language), c.count);
    EXPECT_EQ(LocalInteger(1234, c.language), c.small);
    EXPECT_EQ(LocalPrice(0.99, "USD", c.language), c.price);
    // The full-width colon stands alone, while the other languages, Korean included, get an ASCII
    // colon followed by a space.
    const bool fullWidth = c.language == SystemLanguage::ChineseTraditional ||
                           c.language == SystemLanguage::ChineseSimplified || c.language == SystemLanguage::Japanese;
    EXPECT_EQ(LabelColon(c.language), fullWidth ? "\uFF1A" : ": ");
  }
}

TEST(NumberFormats, FormatItemsKeepTheirDigitsAndTakeTheLanguagesMarks) {
  // Passed as the last argument, this writes the placeholders' values; the literal text around
  // them, such as "por nível", is left as it is.
  const auto portuguese = [](const FormatArg& arg, std::string_view item) {
    return LocalArgText(arg, item, SystemLanguage::Portuguese);
  };
  EXPECT_EQ(FormatString("+{0} por nível", {0.005f}, portuguese), "+0,005 por nível");
  // 12.25 is exact in binary, so 12,3 shows that a half rounds up here, not to the even digit. N2
  // groups even the four digits of 1234.5, unlike LocalInteger.
  EXPECT_EQ(FormatString("{0:0.0}% / {1:N2}", {12.25, 1234.5}, portuguese), "12,3% / 1.234,50");
  EXPECT_EQ(FormatString("{0} x{1}", {std::string("Lv 1.5"), 25000}, portuguese), "Lv 1.5 x25.000");  // texts stay
  // Without a writer the invariant form stays, as stored texts need it.
  EXPECT_EQ(FormatString("{0}", {0.005f}), "0.005");
}
