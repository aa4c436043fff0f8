#pragma once
// The stored sound settings: one volume and one on/off flag for music and for
// sounds, kept under the key "VolumeLocal" as
// {"bgm":0.5,"sound":0.5,"isBgm":true,"isSound":true}.
#include <boost/describe.hpp>

namespace Vexlo {

struct VolumeLocal {
  float bgm = 0.5f;     // music volume, 0..1
  float sound = 0.5f;   // sound volume, 0..1
  bool isBgm = true;    // music on
  bool isSound = true;  // sounds on
};
BOOST_DESCRIBE_STRUCT(VolumeLocal, (), (bgm, sound, isBgm, isSound))

}  // namespace Vexlo
