// The chart wheel as pictures: every symbol it draws is in the font it names; the batch front end
// renders the wheels headless with their stated colours; "S" saves a bitmap and "W" prints the white
// wheel to a PDF file.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <fstream>
#include <sstream>

#include "app/menu_index.h"
#include "app/program.h"
#include "app/shell.h"
#include "app/wheel_window.h"
#include "graphics/wheel_symbols.h"
#include "gui/painter/drawing_painter.h"
#include "support/command.h"
#include "support/session.h"

namespace orvel {
namespace {

QColor pixel(const QImage& image, Point p) { return image.pixelColor(static_cast<int>(p.x), static_cast<int>(p.y)); }

class WheelPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "wheel_pictures_test";
        static char* argv[] = {name, nullptr};
        application = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete application; }
    static QGuiApplication* application;
};

QGuiApplication* WheelPictures::application = nullptr;

TEST_F(WheelPictures, EverySymbolIsInTheFont) {
    QRawFont font = QRawFont::fromFont(QFont(wheelSymbolFont));
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName(), QString(wheelSymbolFont));
    for (char32_t c : wheelSymbolCharacters()) EXPECT_TRUE(font.supportsCharacter(c)) << std::hex << static_cast<unsigned>(c);
}

// The batch front end draws the natal wheel, the heliocentric wheel and the compass of the first
// sample chart into PNG files.
TEST_F(WheelPictures, BatchScriptRendersTheWheels) {
    test::TempDataDir dir;
    dir.write("wheels.txt",
              "menu sample database\nanswer 1\n"
              "menu Natal Chart\nsave " + dir.file("natal.png") + "\nkey Enter\n"
              "menu Heliocentric\nsave " + dir.file("helio.png") + "\nkey Enter\n"
              "menu Compass\nsave " + dir.file("compass.png") + "\nkey Enter\n");
    test::CommandResult r = test::runCommand(std::string(ORVEL_BINARY) + " batch --data-dir " + dir.path() + " " +
                                             dir.file("wheels.txt"));
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* name : {"natal.png", "helio.png", "compass.png"}) {
        QImage image(QString::fromStdString(dir.file(name)));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(800, 600)) << name;
        EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 20, 20)) << name;            // the window
        EXPECT_EQ(image.pixelColor(350, 345), QColor(193, 193, 193)) << name;    // the centre box
    }
    // The natal wheel: the ring, and the outer disc beside the cusp of house I (yellow or the band's
    // blue there, whichever sign it is).
    QImage natal(QString::fromStdString(dir.file("natal.png")));
    WheelGeometry g = wheelGeometry(800, 600);
    EXPECT_EQ(pixel(natal, wheelPoint(g, 15, wheelRadius(g, 40))), QColor(220, 220, 220));
    QColor disc = pixel(natal, wheelPoint(g, 2, wheelRadius(g, 88)));
    EXPECT_TRUE(disc == QColor(255, 255, 64) || disc == QColor(160, 160, 255)) << disc.name().toStdString();
}

// A program on the scripted front end that renders its drawings.
struct RenderingSession {
    explicit RenderingSession(const std::string& script) {
        std::istringstream in("answer\n" + script);
        ui = std::make_unique<ScriptedInteraction>(Script(in), out, false, renderDrawingFile);
        program = std::make_unique<Program>(*ui);
        program->state.dataDir = program->state.installDir = dir.path();
        startUp(*program);
    }
    test::TempDataDir dir;
    std::ostringstream out;
    std::unique_ptr<ScriptedInteraction> ui;
    std::unique_ptr<Program> program;
};

TEST_F(WheelPictures, SaveAndPrintTheDrawing) {
    test::TempDataDir files;
    RenderingSession s("answer 1\nkey Enter\n"
                       "key S\nanswer " + files.file("wheel.bmp") + "\nkey S\nanswer " + files.file("wheel.svg") +
                       "\nkey Enter\nkey W\nanswer " + files.file("white.pdf") + "\nkey Enter\n");
    Program& p = *s.program;
    dispatchIndex(p, menu::sampleDatabase);
    natalWheel(p);
    functionKeyWheel(p, true, false);
    QImage bitmap(QString::fromStdString(files.file("wheel.bmp")));
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(800, 600));
    std::ifstream bmp(files.file("wheel.bmp"), std::ios::binary);
    std::string magic(2, ' ');
    bmp.read(magic.data(), 2);
    EXPECT_EQ(magic, "BM");
    std::ifstream svg(files.file("wheel.svg"));
    std::stringstream svgText;
    svgText << svg.rdbuf();
    EXPECT_NE(svgText.str().find("<svg"), std::string::npos);
    std::ifstream pdf(files.file("white.pdf"), std::ios::binary);
    std::string header(5, ' ');
    pdf.read(header.data(), 5);
    EXPECT_EQ(header, "%PDF-");
}

}  // namespace
}  // namespace orvel
