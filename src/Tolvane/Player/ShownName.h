#pragma once
// The character's name as the screens draw it. A stored name longer than the
// name rule allows (a save edited by hand or damaged) is drawn shortened to
// the rule's length with an ellipsis, and logged once; the stored record is
// left as it is.
#include <string>

namespace Tolvane {

std::string ShownName(const std::string& stored);

}  // namespace Tolvane
