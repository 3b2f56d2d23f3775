// The recompute's drawing on every template design, at the sizes of a
// full-HD screen, is the same picture whichever route the drawing takes.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "../../../bench/ui/fullhd_layout.h"
#include "../../hydrostatics/ui/program_fixture.h"
#include "platform/PictureBox.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

// The templates with the drawing windows of a full-HD screen (off the
// screen); their pictures.
std::vector<PictureBox*> NewOnFullHd(Program& p, int templ) {
  fullhd::NewTemplate(p, templ);
  std::vector<PictureBox*> pictures;
  for (QWidget* w : fullhd::ShowOnFullHd(p, true))
    for (PictureBox* pic : w->findChildren<PictureBox*>()) pictures.push_back(pic);
  return pictures;
}

std::vector<QImage> Recompute(Program& p, const std::vector<PictureBox*>& pictures) {
  p.form1().Timer1_Timer();
  std::vector<QImage> images;
  for (PictureBox* pic : pictures) images.push_back(pic->Image().copy());
  return images;
}

class RecomputePixels : public ProgramTest {
 protected:
  // Runs the recompute the usual way (twice, so that anything the first run
  // settles is settled), with `route(pic, false)` applied to every picture,
  // and the usual way again; the three drawings must agree pixel for pixel.
  void ExpectSamePixels(const std::function<void(PictureBox&, bool)>& route) {
    for (bool metric : {false, true}) {
      for (int t = 0; t < fullhd::kTemplates; ++t) {
        Program& p = Start(metric);
        const std::vector<PictureBox*> pictures = NewOnFullHd(p, t);
        ASSERT_GE(pictures.size(), 5u);
        Recompute(p, pictures);
        const std::vector<QImage> usual = Recompute(p, pictures);
        for (PictureBox* pic : pictures) route(*pic, false);
        const std::vector<QImage> other = Recompute(p, pictures);
        for (PictureBox* pic : pictures) route(*pic, true);
        const std::vector<QImage> again = Recompute(p, pictures);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
          const std::string where = std::string(fullhd::kTemplateNames[t]) + (metric ? ", metric, " : ", ") +
                                    pictures[i]->objectName().toStdString();
          ASSERT_TRUE(usual[i] == again[i]) << where << ": the drawing is not settled";
          EXPECT_TRUE(usual[i] == other[i]) << where;
        }
        program_.reset();
      }
    }
  }
};

TEST_F(RecomputePixels, UprightAndLevelLinesWrittenDirectlyMatchThePaintersLines) {
  ExpectSamePixels([](PictureBox& pic, bool usual) { pic.DirectLines = usual; });
}

}  // namespace
}  // namespace plankora::testing
