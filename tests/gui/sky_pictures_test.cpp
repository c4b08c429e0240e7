// The sky and map drawings as pictures, and the pointer over a drawing on the desktop front end: the
// documentation's batch script renders the five drawings headless with their stated colours; the
// screen widget reports the pointer's moves while a drawing waits, without losing a click to them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include "gui/main_window.h"
#include "gui/qt_interaction.h"
#include "support/command.h"
#include "support/session.h"
#include "support/test_data.h"

namespace orvel {
namespace {

class SkyPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "sky_pictures_test";
        static char* argv[] = {name, nullptr};
        application = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete application; }
    static QApplication* application;
};

QApplication* SkyPictures::application = nullptr;

int pixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

// Pixels near a colour: the coastline's dots fall between pixel centres and are blended.
int pixelsNear(const QImage& image, QColor colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                         std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    }
    return count;
}

TEST_F(SkyPictures, DocumentationScriptRendersTheFiveDrawings) {
    test::TempDataDir dir;
    const std::string script = test::sourceDataDir() + "../docs/sky_graphics.txt";
    test::CommandResult r = test::runCommand("cd " + dir.path() + " && " + std::string(ORVEL_BINARY) +
                                             " batch --data-dir " + dir.path() + " " + script);
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* name : {"cartography.png", "constellations.png", "horizon_west.png", "horizon_sky.png",
                             "sphere.png", "graphic_transits.png"}) {
        QImage image(QString::fromStdString(dir.file(name)));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(800, 600)) << name;
    }
    QImage map(QString::fromStdString(dir.file("cartography.png")));
    EXPECT_GT(pixelsNear(map, QColor(0, 255, 255), 120), 3000);  // the coastline
    EXPECT_GT(pixelsOf(map, QColor(0, 20, 20)), 800 * 600 * 3 / 4);  // the window between the lines
    QImage sky(QString::fromStdString(dir.file("horizon_sky.png")));
    EXPECT_EQ(sky.pixelColor(3, 3), QColor(0, 0, 0));
    EXPECT_EQ(sky.pixelColor(400, 450), QColor(0, 0, 110));  // the dark-blue disc, south of the zenith
    QImage constellations(QString::fromStdString(dir.file("constellations.png")));
    EXPECT_EQ(constellations.pixelColor(3, 100), QColor(0, 0, 0));
    QImage graph(QString::fromStdString(dir.file("graphic_transits.png")));
    EXPECT_GT(pixelsOf(graph, QColor(0, 255, 255)), 500);    // the first body's dots
    EXPECT_GT(pixelsOf(graph, QColor(255, 255, 64)), 500);   // the second body's
    EXPECT_GT(pixelsNear(graph, QColor(153, 102, 51), 150), 5000);  // the radix lines, smoothed
}

void postMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QPointF global = widget->mapToGlobal(at);
    Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QCoreApplication::postEvent(widget, new QMouseEvent(type, at, at, global, button, buttons, Qt::NoModifier));
}

TEST_F(SkyPictures, PointerMovesReachTheDrawingWithoutTakingAClick) {
    QtInteraction ui;
    ScreenWidget* screen = ui.window().screen();
    Drawing d;
    d.width = 200;
    d.height = 100;

    QTimer::singleShot(0, [screen] { postMouse(screen, QEvent::MouseMove, {120, 40}, Qt::NoButton); });
    DrawingInput moved = ui.showDrawing(d);
    EXPECT_EQ(moved.kind, DrawingInput::Kind::PointerMoved);
    EXPECT_DOUBLE_EQ(moved.x, 120);
    EXPECT_DOUBLE_EQ(moved.y, 40);

    // A right click followed by a move before the program looks: the click is what it gets.
    QTimer::singleShot(0, [screen] {
        postMouse(screen, QEvent::MouseButtonPress, {30, 20}, Qt::RightButton);
        postMouse(screen, QEvent::MouseMove, {35, 25}, Qt::NoButton);
    });
    DrawingInput clicked = ui.showDrawing(d);
    EXPECT_EQ(clicked.kind, DrawingInput::Kind::Click);
    EXPECT_EQ(clicked.button, 2);
    EXPECT_DOUBLE_EQ(clicked.x, 30);
}

}  // namespace
}  // namespace orvel
