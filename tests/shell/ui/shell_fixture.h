// A started program against a temporary program folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Script.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"

namespace plankora::testing {

// Each test gets its own temporary folder, so files written under home never reach another test.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::Script::Reset();
  }
  void TearDown() override {
    program_.reset();
    platform::Script::Reset();
  }

  // This only names paths and creates nothing, so every call gives the same lock file, which the
  // second-copy tests rely on.
  StartOptions Options() const {
    StartOptions o;
    o.ProgramFolder = std::filesystem::path(dir_.filePath("home").toStdString());
    o.ShippedData = std::filesystem::path(PLANKORA_DATA_DIR);
    o.LockFile = dir_.filePath("plankora.lock");
    return o;
  }
  QString Home() const { return dir_.filePath("home"); }
  QString HomeFile(const char* name) const { return dir_.filePath(QString("home/") + name); }

  void WriteHomeFile(const char* name, const QByteArray& bytes) {
    QDir().mkpath(Home());
    QFile f(HomeFile(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadHomeFile(const char* name) const {
    QFile f(HomeFile(name));
    // A missing or unreadable file reads as "<missing>", so a test can tell it apart from an empty
    // one.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
  }

  Program& Start() {
    // Main runs before any earlier program_ is released, so an earlier program would still hold
    // the lock file at that point.
    program_ = Main(Options());
    EXPECT_TRUE(program_);
    return *program_;
  }

  QTemporaryDir dir_;
  std::unique_ptr<Program> program_;
};

}  // namespace plankora::testing
