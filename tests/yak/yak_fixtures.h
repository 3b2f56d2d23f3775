// The kayak curve files of tests/fixtures/yak, read whole.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace plankora::yakfix {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(PLANKORA_FIXTURES) + "/yak/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A small fair kayak, 5200 mm long: three section controls, two linked deck
// lines ("A" at the cockpit, "B"), sheer 290 mm wide, keel 185 mm down.
inline std::string SmallYak() { return ReadFixture("small.yak"); }

}  // namespace plankora::yakfix
