#pragma once
// Runs independent parts of one job each in a child process of its own, at
// most `atOnce` at a time, and waits for all of them. A child starts as a
// copy of the caller (fork, no exec): it sees what the caller had loaded,
// and nothing it changes comes back; what a part makes must go to files.
// Call it where this thread is the process's only one (a child would find
// another thread's locks held for good).
//
// A part fails when it throws (its message comes back through a pipe), or
// when its child ends by a signal or with another status than 0. Every part
// still runs; then the first failure in the parts' order is thrown as an
// Engine::Error naming the part ("<name>: <message>").
#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct ProcessPart {
  std::string name;           // for the error
  std::function<void()> run;  // runs in the child
};

void RunInProcesses(const std::vector<ProcessPart>& parts, unsigned atOnce);

// Half the cores, at least 1 and at most 8: what a tool that shares the
// machine takes by default.
unsigned DefaultProcessCount();

}  // namespace Engine
