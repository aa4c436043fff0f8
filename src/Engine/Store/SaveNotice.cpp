#include "Engine/Store/SaveNotice.h"

namespace Engine {

Event<const SaveNotice&>& SaveNotices() {
  static Event<const SaveNotice&> event;
  return event;
}

}  // namespace Engine
