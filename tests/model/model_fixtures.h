// Small helpers shared by the design-file tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "model/designfile.h"

namespace plankora::modeltest {

inline std::string Fixture(const std::string& name) { return std::string(PLANKORA_FIXTURES) + "/" + name; }

// The whole file, byte for byte.
inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Reading that keeps what the file holds: no load defaults applied.
inline DesignReadOptions AsStored() {
  DesignReadOptions o;
  o.ApplyLoadDefaults = false;
  return o;
}

}  // namespace plankora::modeltest
