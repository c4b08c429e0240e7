// The chart reports through the batch front end of the built program: Astronomical Data, Elements
// and Qualities (its picture saved to PNG), Full Display, Degree Symbols, Sabian Oracle and
// Planetary Weighting on the first sample chart.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "support/command.h"
#include "support/session.h"

namespace orvel {
namespace {

TEST(ChartReportsBatch, SixReportsAndTheBarsAsPng) {
    test::TempDataDir dir;
    const std::string picture = dir.file("elements.png");
    dir.write("script.txt", "menu sample database\nanswer 1\nmenu 40\nmenu 42\nsave " + picture +
                                "\nkey Enter\nmenu 43\nmenu 38\nmenu 39\nanswer Will it work?\nmenu 41\n");
    const test::CommandResult r = test::runCommand(std::string(ORVEL_BINARY) + " batch --data-dir " + dir.path() + " " +
                                                   dir.file("script.txt"));
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* title : {"ASTRONOM", "ELEMQUAL", "DISPLAY", "OSCULAT2000", "SABIANS", " S:  ", "WEIGHTING"})
        EXPECT_NE(r.out.find(title), std::string::npos) << title;

    QImage image(QString::fromStdString(picture));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 800);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 192));  // the heading's band
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) yellow += image.pixelColor(x, y) == QColor(255, 255, 64);
    EXPECT_GT(yellow, 9 * 50 * 18);  // nine bars, none empty in this chart, each 50 pixels wide
}

}  // namespace
}  // namespace orvel
