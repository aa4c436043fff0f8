#pragma once
// A persisted countdown: TimeSchema is its stored state under its own key (the
// seconds left, the end instant, the call-over threshold); VxLocalTime counts
// it down frame by frame and raises its events. The end instant is stored as
// round-trip text in overText, so a countdown goes on across restarts: at
// loading the seconds left are brought in line with the end instant.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Vexlo/Helper/VxDateTime.h"

namespace Vexlo {

struct TimeSchema {
  std::string nameKey;  // also the store key
  int32_t secSub = 0;   // seconds left
  int32_t secCallOver = 60;
  std::string overText;  // the stored form of overTime
  DateTime overTime;     // the end instant; run-time only

  TimeSchema() = default;
  // Reads the record stored under `nameKey`, when there is one.
  explicit TimeSchema(std::string nameKey);

  void Save();
  void Load();
  void SetOverTime(const DateTime& t);
  void AddOverTime(int32_t deltaSec);
  void SetCallOver(int32_t sec);
  bool SubOneSec();
  bool IsCallOver() const { return secSub >= secCallOver; }
  bool IsTimeOver();
  // Brings secSub in line with the end instant; true (and saved) when it changed.
  bool CheckDiffTime();
  // "10:05", "01:05", "00:07"; the empty text when nothing is left.
  std::string GetSubText() const;

 private:
  int32_t SecondsToOver() const;
};
BOOST_DESCRIBE_STRUCT(TimeSchema, (), (nameKey, secSub, secCallOver, overText))

class VxLocalTime {
 public:
  explicit VxLocalTime(std::string nameKey) : data(std::move(nameKey)) {}

  TimeSchema data;
  float subOneSec = 0;  // seconds accumulated toward the next whole second
  bool isCallOver = false;
  Engine::Event<const std::string&> evtOverTime;
  Engine::Event<const std::string&> evtCallOver;

  // Called by the owner with the frame's elapsed seconds.
  void Update(float deltaTime);
  void AddTime(int32_t deltaSec);
  void SetOverTime(const DateTime& t);
  void SetCallOver(int32_t sec);
  bool IsTimeOver() { return data.IsTimeOver(); }
  std::string GetSubText() const { return data.GetSubText(); }
};

}  // namespace Vexlo
