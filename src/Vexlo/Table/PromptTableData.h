#pragma once
// The records of the one-time prompts: what a prompt says, and (stored in the
// save as the record set "VxPanelPromptSchema", key "promptId") whether the
// player asked not to see it again.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace Vexlo {

struct PromptTableData {
  int64_t promptId = 0;  // from 1
  std::string title{};   // a text, or a language key with language support on
  std::string content{};
};
BOOST_DESCRIBE_STRUCT(PromptTableData, (), (promptId, title, content))

struct VxPanelPromptSchema : PromptTableData {
  bool isClose = false;  // the player chose not to see this prompt again
};
BOOST_DESCRIBE_STRUCT(VxPanelPromptSchema, (PromptTableData), (isClose))

}  // namespace Vexlo
