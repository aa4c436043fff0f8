#pragma once
// When the shop's advertisement button may be pressed again, so that the
// wait goes on over a restart of the program (stored under "AdsWaitLocal").
#include <boost/describe.hpp>
#include <cstdint>

namespace Tolvane {

struct AdsWaitLocal {
  int64_t waitEndUnix = 0;  // UTC seconds; 0: no wait
};
BOOST_DESCRIBE_STRUCT(AdsWaitLocal, (), (waitEndUnix))

}  // namespace Tolvane
