// The Qt module as the batch front end loads it: its renderer writes the pictures of a script's save
// lines, and it offers the desktop program.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "cli/qt_module.h"
#include "gui/qt_front_end.h"
#include "support/scratch_dir.h"

namespace orvel {
namespace {

TEST(QtModule, LoadsAndPaintsTheDrawingsOfTheBatchFrontEnd) {
    setenv("ORVEL_QT_MODULE", ORVEL_QT_MODULE_PATH, 1);
    std::string error;
    const QtFrontEnd* frontEnd = loadQtFrontEnd(error);
    ASSERT_NE(frontEnd, nullptr) << error;
    EXPECT_NE(frontEnd->runDesktop, nullptr);

    Drawing d;
    d.width = 120;
    d.height = 80;
    d.circle({60, 40}, 20, Rgb{0, 0, 255}, 1, Rgb{0, 0, 255});
    test::ScratchDir dir;
    const std::string file = dir.path() + "circle.png";
    EXPECT_EQ(qtDrawingRenderer()(d, file), std::nullopt);
    QImage image(QString::fromStdString(file));
    ASSERT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(image.pixelColor(60, 40), QColor(0, 0, 255));
    EXPECT_TRUE(qtDrawingRenderer()(d, dir.path() + "missing/circle.png").has_value());
}

}  // namespace
}  // namespace orvel
