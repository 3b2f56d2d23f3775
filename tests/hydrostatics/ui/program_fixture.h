// A started program against a temporary program folder, with a design opened
// through File > Open (its dialog scripted).
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/ui/filecommands.h"
#include "platform/Script.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"

namespace plankora::testing {

inline std::string Fixture(const char* name) { return std::string(PLANKORA_FIXTURES) + "/" + name; }

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::Script::Reset();
  }
  void TearDown() override {
    program_.reset();
    platform::Script::Reset();
  }

  QString Home() const { return dir_.filePath("home"); }
  std::string Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }

  // Starts the program; with `metric` the preferences ask for metric units.
  Program& Start(bool metric = false) {
    if (metric) {
      QDir().mkpath(Home());
      QFile f(Home() + "/prf");
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(" 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 2 \r\n 7 \r\n");
    }
    StartOptions o;
    o.ProgramFolder = std::filesystem::path(Home().toStdString());
    o.ShippedData = std::filesystem::path(PLANKORA_DATA_DIR);
    o.LockFile = dir_.filePath("plankora.lock");
    program_ = Main(o);
    EXPECT_TRUE(program_);
    return *program_;
  }

  // File > Open with the dialog answering `path`.
  bool Open(const std::string& path) {
    platform::Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false});
    return OpenDesign(*program_);
  }

  // Starts the program and opens a copy of a fixture design (saves then
  // write to the copy, never to the fixture).
  Program& StartWith(const char* fixture, bool metric = false) {
    Program& p = Start(metric);
    const std::string copy = Path("opened.pko");
    std::filesystem::remove(copy);
    std::filesystem::copy_file(Fixture(fixture), copy);
    EXPECT_TRUE(Open(copy)) << fixture;
    return p;
  }

  QTemporaryDir dir_;
  std::unique_ptr<Program> program_;
};

}  // namespace plankora::testing
