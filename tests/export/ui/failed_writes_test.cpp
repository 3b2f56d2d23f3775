// Every writer of the program, reached through its window, against targets
// it cannot write: a folder in the file's place, a folder that does not
// exist, a read-only earlier file, and an earlier file whose replacement
// passes the process's file size limit (a write that fails half way). Each
// says why in the system's words, keeps the earlier file byte for byte and
// leaves nothing behind beside it.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "writer_windows.h"
#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"
#include "export/ui/frmRenderControl.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmPreferences.h"
#include "wizard/ui/frmWizard.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;
using platform::Script;

const std::string kEarlier = "an earlier file\r\n";

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Everything under a folder: each entry's path and, for a file, its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    all[fs::relative(e.path(), folder).string()] = e.is_directory() ? "(folder)" : ReadBytes(e.path());
  return all;
}

// Lowers the size a file of this process may grow to for as long as it
// lives: a write beyond it fails with "File too large" (the signal it would
// raise is ignored meanwhile). The superuser is held to it too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = before_;
    lower.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, signal_);
  }
  bool Ok() const { return ok_; }

 private:
  rlimit before_{};
  void (*signal_)(int) = SIG_DFL;
  bool ok_ = false;
};

using testing::Opens;

// One writer: what it needs open, the file name it writes (empty: prf in
// the program folder, which the user does not choose), the write through
// its window, and its message for a reason.
struct Writer {
  const char* what;
  Opens start;
  const char* name;
  std::function<void(const std::string& target)> write;
  std::function<std::string(const std::string& target, const std::string& reason)> message;
};

// How the target is made unwritable.
enum class Block { FolderInPlace, NoSuchFolder, ReadOnlyEarlier, SizeLimitEarlier };

struct Row {
  const char* what;
  Block block;
  int error;  // what the system answers
};

class FailedWrites : public testing::ProgramTest {
 protected:
  Program& P() { return *program_; }

  void StartFor(Opens s) {
    program_.reset();
    Script::Reset();
    if (s == Opens::Panels)
      StartWith("joints.pko");
    else
      Start();
    testing::OpenWriterWindows(P(), s);
    Script::Reset();
  }
  void WholeSheet() {
    P().design.TileAreaCorner1 = {-500, -500, 0};
    P().design.TileAreaCorner2 = {500, 500, 0};
  }
  void Answer(const std::string& path) { Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false}); }
  frmRenderControl& Blueprints() { return *P().printPanels().RenderControl; }
  // The path typed into an export window's file name box, then "OK".
  template <typename W>
  std::function<void(const std::string&)> OkIn(W& (Program::*window)()) {
    return [this, window](const std::string& t) {
      W& w = (P().*window)();
      w.FileBox->setText(QString::fromStdString(t));
      w.Command4_Click();
    };
  }
};

std::string AsSave(const std::string& target, const std::string& reason) {
  return "Failed to save to the file: '" + target + "' (" + reason + ")";
}
std::string AsExport(const std::string& target, const std::string& reason) {
  return "could not write " + target + " (" + reason + ")";
}

TEST_F(FailedWrites, EveryWriterSaysWhyAndKeepsTheEarlierFile) {
  const std::vector<Writer> writers = {
      {"Save Puzzle Joint", Opens::Panels, "shape.TXT",
       [&](const std::string& t) {
         Answer(t);
         P().jointsEDIT().SavePuzzleJoint->trigger();
       },
       AsSave},
      {"panels DXF", Opens::Panels, "panels.dxf", OkIn(&Program::panelDXF), AsExport},
      {"DXF of lines", Opens::Panels, "lines.dxf",
       [&](const std::string& t) {
         P().panelDXF().FileBox->setText(QString::fromStdString(t));
         P().panelDXF().Export2DDXF();
       },
       AsExport},
      {"panels SVG", Opens::Panels, "panels.svg", OkIn(&Program::exportPanelSVG), AsExport},
      {"offsets", Opens::Panels, "panels.csv", OkIn(&Program::offsets),
       [](const std::string&, const std::string& reason) {
         return "The file is in use by another program. Please close the file and try again (" + reason + ")";
       }},
      {"Render Blueprints", Opens::Panels, "plans.gif",
       [&](const std::string& t) {
         // Two tiles' worth of sheet keeps the run short.
         P().design.TileAreaCorner1 = {0, 0, 0};
         P().design.TileAreaCorner2 = {12, 6, 0};
         Blueprints().txtFilename->setText(QString::fromStdString(t));
         Blueprints().Command3_Click();
         WholeSheet();
       },
       AsExport},
      {"Save Current Layout", Opens::Panels, "layout.TXT",
       [&](const std::string& t) {
         Answer(t);
         P().form1().Save_Current_Layout->trigger();
       },
       AsSave},
      {"Preferences OK", Opens::Nothing, "",
       [&](const std::string&) {
         P().preferences().show();
         P().preferences().Command1_Click();
       },
       AsSave},
      {"wizard Finish", Opens::Wizard, "Design 1.pko",
       [&](const std::string& t) {
         P().Wizard.WizardOutputPath = t;
         P().wizard().Command8_Click();
       },
       AsSave},
      {"YAK to DXF", Opens::Kayak, "kayak.DXF",
       [&](const std::string& t) {
         Answer(t);
         P().wizard().cmdYakDxf_Click();
       },
       AsSave},
  };
  const Row rows[] = {
      {"a folder in the file's place", Block::FolderInPlace, EISDIR},
      {"a folder that does not exist", Block::NoSuchFolder, ENOENT},
      {"a read-only earlier file", Block::ReadOnlyEarlier, EACCES},
      {"an earlier file and a size limit the new one passes", Block::SizeLimitEarlier, EFBIG},
  };
  int n = 0;
  for (const Writer& w : writers) {
    StartFor(w.start);
    if (HasFatalFailure()) return;
    const bool chosen = *w.name != '\0';
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(w.what) + ", " + r.what);
      if (!chosen && r.block == Block::NoSuchFolder) continue;  // the program folder is there
      const fs::path folder = chosen ? fs::path(Path("rows")) / std::to_string(++n) : P().ProgramFolder();
      fs::create_directories(folder);
      fs::path target = folder / (chosen ? w.name : "prf");
      fs::remove_all(target);
      switch (r.block) {
        case Block::FolderInPlace: fs::create_directory(target); break;
        case Block::NoSuchFolder: target = folder / "no such folder" / w.name; break;
        case Block::ReadOnlyEarlier:
        case Block::SizeLimitEarlier:
          std::ofstream(target, std::ios::binary) << kEarlier;
          if (r.block == Block::ReadOnlyEarlier)
            fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
          break;
      }
      const std::map<std::string, std::string> before = Snapshot(folder);
      Script::Reset();
      {
        std::optional<FileSizeLimit> limit;
        if (r.block == Block::SizeLimitEarlier) {
          limit.emplace(8);
          ASSERT_TRUE(limit->Ok());
        }
        w.write(target.string());
      }
      std::vector<std::string> shown;
      for (const auto& m : Script::Messages()) shown.push_back(m.Text.toStdString());
      EXPECT_EQ(shown, std::vector<std::string>{w.message(
                           target.string(), std::string("the file cannot be written: ") + std::strerror(r.error))});
      EXPECT_EQ(Snapshot(folder), before);
      if (r.block == Block::ReadOnlyEarlier || r.block == Block::SizeLimitEarlier) {
        EXPECT_EQ(ReadBytes(target), kEarlier);
      }
      if (!chosen) {
        // prf is put back for the next row.
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(target);
      }
    }
  }
}

}  // namespace
}  // namespace plankora
