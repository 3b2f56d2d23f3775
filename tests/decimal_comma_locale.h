// A German (decimal-comma) locale for tests that check a writer's bytes do
// not follow the C library's locale. The machine need not have the locale
// installed: it is compiled with localedef into a folder of the test's own
// and found through LOCPATH. Leaving (or the destructor) restores "C".
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace plankora::testing {

class DecimalCommaLocale {
 public:
  explicit DecimalCommaLocale(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string make =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    made_ = std::system(make.c_str()) == 0;
    if (!made_) return;
    ::setenv("LOCPATH", folder.c_str(), 1);
    entered_ = true;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) return;
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    inForce_ = std::strcmp(probe, "0,5") == 0;
  }
  ~DecimalCommaLocale() { Leave(); }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  // Whether localedef could make the locale here (a test skips without it).
  bool Made() const { return made_; }
  // Whether it is in force: printf writes one half as "0,5".
  bool InForce() const { return inForce_; }
  void Leave() {
    if (!entered_) return;
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    entered_ = inForce_ = false;
  }

 private:
  bool made_ = false, entered_ = false, inForce_ = false;
};

}  // namespace plankora::testing
