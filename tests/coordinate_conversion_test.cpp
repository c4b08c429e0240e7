// The coordinates conversion: reading the boxes, the obliquity rules of the J2000.0 frames and the
// order of the steps; the window in batch with its enabling rules.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/coordinate_conversion.h"
#include "astro/frames.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

constexpr double arcsecond = 1.0 / 3600;

TEST(CoordinateConversion, BoxesReadAsSexagesimalWithTheSignOfTheDegrees) {
    EXPECT_DOUBLE_EQ(firstCoordinate({"6", "30", "36"}, true), 97.65);  // 6h30m36s
    EXPECT_DOUBLE_EQ(firstCoordinate({"6", "30", "36"}, false), 6.51);
    EXPECT_DOUBLE_EQ(firstCoordinate({"x", "0.0", ""}, false), 0);  // not a number reads as 0
    EXPECT_DOUBLE_EQ(secondCoordinate({"0", "30", "0"}), 0.5);
    EXPECT_DOUBLE_EQ(secondCoordinate({"-23", "30", "0"}), -23.5);  // minutes take the sign of the degrees
    EXPECT_DOUBLE_EQ(secondCoordinate({"-0", "30", "0"}), -0.5);
    EXPECT_DOUBLE_EQ(secondCoordinate({" -0 ", "0", "36"}), -0.01);
}

// 6h, +23°26'21.406": the solstice point on the mean equator of J2000.0, at 90° on the ecliptic.
ConversionRequest solsticeRequest(bool catalog) {
    ConversionRequest r;
    r.from = CoordinateFrame::equatorJ2000;
    r.to = CoordinateFrame::eclipticJ2000;
    r.first = 90;
    r.second = 23 + 26.0 / 60 + 21.406 / 3600;
    r.catalog = catalog;
    return r;
}

// Frames of a date about 25 years after J2000.0 built by hand: a precession and a nutation that are
// plain rotations, and obliquities whose true value differs from J2000.0's by 20".
FrameQuantities someDate() {
    FrameQuantities f = j2000FrameQuantities();
    f.nutation.longitude = 15 * arcsecond;
    f.eclipticPrecession = rotationZ(-0.35 * radiansPerDegree);
    f.equatorialPrecession = multiply(rotationZ(-0.16 * radiansPerDegree), rotationY(0.14 * radiansPerDegree));
    f.nutationMatrix = multiply(rotationX(-6 * arcsecond * radiansPerDegree), rotationZ(-14 * arcsecond * radiansPerDegree));
    const double trueObliquity = (j2000Obliquity + 20) * arcsecond * radiansPerDegree;
    f.obliquities[1] = {std::sin(trueObliquity), std::cos(trueObliquity)};
    return f;
}

TEST(CoordinateConversion, SolsticeWithTheMeanObliquityOfJ2000) {
    const FrameQuantities date = someDate();
    for (const ConversionDate& d : {ConversionDate{nullptr}, ConversionDate{&date}}) {
        const ConvertedPosition p = convertCoordinates(solsticeRequest(d.frames != nullptr), d);
        EXPECT_NEAR(p.first, 90, 1e-9);
        EXPECT_NEAR(p.second, 0, 1e-9);
    }
    // Without "catalog" a chart's true obliquity, 20" larger, leaves the point 20" below the ecliptic.
    const ConvertedPosition p = convertCoordinates(solsticeRequest(false), {&date});
    EXPECT_NEAR(p.first, 90, 1e-9);
    EXPECT_NEAR(p.second, -20 * arcsecond, 1e-9);
}

TEST(CoordinateConversion, ToTheDateAndBackIsTheIdentity) {
    const FrameQuantities date = someDate();
    const std::pair<CoordinateFrame, CoordinateFrame> pairs[] = {
        {CoordinateFrame::equatorJ2000, CoordinateFrame::equatorOfDate},
        {CoordinateFrame::eclipticJ2000, CoordinateFrame::eclipticOfDate}};
    for (auto [j2000, ofDate] : pairs) {
        ConversionRequest there{j2000, ofDate, 123.456, -12.345, false};
        const ConvertedPosition p = convertCoordinates(there, {&date});
        EXPECT_GT(std::fabs(p.first - 123.456), 0.1);
        ConversionRequest back{ofDate, j2000, p.first, p.second, false};
        const ConvertedPosition q = convertCoordinates(back, {&date});
        EXPECT_NEAR(q.first, 123.456, 1e-10);
        EXPECT_NEAR(q.second, -12.345, 1e-10);
    }
}

TEST(CoordinateConversion, EclipticOfDateAddsTheNutationInLongitude) {
    const FrameQuantities date = someDate();
    ConversionRequest r{CoordinateFrame::eclipticJ2000, CoordinateFrame::eclipticOfDate, 10, 0, false};
    EXPECT_NEAR(convertCoordinates(r, {&date}).first, 10.35 + 15 * arcsecond, 1e-9);
    r.catalog = true;  // "catalog": the mean equinox of date
    EXPECT_NEAR(convertCoordinates(r, {&date}).first, 10.35, 1e-9);
}

const std::string solsticeAnswer = "answer 6;Text_1b=0;Text_2a=23;Text_2b=26;Text_2c=21.406";

TEST(CoordinatesWindow, WithoutAChartConvertsWithTheJ2000ObliquityOnly) {
    TempDataDir dir;
    auto s = runSession("menu Coordinates Conversion\n" + solsticeAnswer + "\nanswer ;press=cmdQuit\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::string trace = s->traceText();
    EXPECT_NE(trace.find("caption \"    equatorial to zodiacal conversion...\""), std::string::npos) << trace;
    EXPECT_NE(trace.find("guia1a:\"J2000 right ascension\" guia1b:\"hrs        min        sec\""), std::string::npos);
    EXPECT_NE(trace.find("of_date1:\" conversion 'of date' is possible\""), std::string::npos);
    EXPECT_NE(trace.find("guia3:\"J2000 longitude\" text3:\"  0\u00B000'00\" Can\" guia4:\"J2000 latitude\" "
                         "text4:\"  0\u00B000'00\"\""),
              std::string::npos)
        << trace;
    // The frames of date cannot be chosen.
    EXPECT_THROW(runSession("menu Coordinates Conversion\nanswer ;to_zod_date=1\n", dir), ScriptError);
}

TEST(CoordinatesWindow, FromFrameSetsCaptionsAndTheToFrameMovesOffIt) {
    TempDataDir dir;
    auto s = runSession("menu Coordinates Conversion\nanswer 12;from_zod_2000=1;Text_2a=-0;Text_2b=30\nanswer ;press=cmdQuit\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::string trace = s->traceText();
    // From the ecliptic to the equator of J2000.0: 12° 0' of longitude, -0° 30' of latitude.
    EXPECT_NE(trace.find("guia1a:\"J2000 longitude\""), std::string::npos) << trace;
    EXPECT_NE(trace.find("guia3:\"J2000 right ascension\" text3:\" 0h44m55s\" guia4:\"J2000 declination\" "
                         "text4:\"  4\u00B017'01\"\""),
              std::string::npos)
        << trace;
}

TEST(CoordinatesWindow, WithAChartTheFramesOfDateOpen) {
    TempDataDir dir;
    auto s = runSession("menu sample database\nanswer 1\nmenu Coordinates Conversion\nanswer 6;to_eqt_date=1\n"
                        "answer ;press=cmdQuit\n",
                        dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::string trace = s->traceText();
    // The first sample chart's date precedes J2000.0 by decades: the equinox of date lies east.
    EXPECT_NE(trace.find("guia3:\"apparent right ascension of date\" text3:\" 5h58m27s\""), std::string::npos) << trace;
}

}  // namespace
}  // namespace orvel
