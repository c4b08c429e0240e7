// The minor-body commands in batch: the orbital-elements window with its checks and its list of
// named objects, and the lists of named asteroids and distant objects with their double clicks.
// Reference longitudes are the Swiss Ephemeris' (swetest) for the Apollo 11 chart of the sample
// database, 20 July 1969, 20h17m40s UT: Chiron 6°49'38" Aries, Ceres 6°06'36" Aquarius (apparent, of
// date); Chiron 7°15'06" Aries referred to the ecliptic and equinox J2000.0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "commands/minor_bodies.h"
#include "support/session.h"
#include "support/test_data.h"

namespace orvel {
namespace {

using test::runSession;
using test::startedProgram;
using test::TempDataDir;

const std::string apolloChart = "menu sample database\nanswer 1\n";
const std::string enterButton = std::string(17, ' ') + "ENTER" + std::string(17, ' ');
const std::string okButton = std::string(20, ' ') + "OK" + std::string(20, ' ');

std::string messageLine(const std::string& text, const std::string& buttons) {
    return "message \"" + text + "\" buttons \"" + buttons + "\" default 1";
}

// The trace lines starting with `prefix`.
std::vector<std::string> tracedStarting(const test::Session& s, const std::string& prefix) {
    std::vector<std::string> lines;
    for (const auto& line : s.ui->trace())
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---- Lists -------------------------------------------------------------------------------------------

TEST(MinorBodyLists, WithoutTheirFilesTheListsSaySo) {
    TempDataDir dir;
    std::filesystem::remove(dir.file("named.dat"));
    std::filesystem::remove(dir.file("distant.dat"));
    auto s = runSession(apolloChart + "menu All Named Asteroids\nmenu All Distant Objects\n", dir);
    EXPECT_EQ(s->status, 0);
    EXPECT_TRUE(s->traced(messageLine("|NO ELEMENTS FILE!", enterButton))) << s->traceText();
    EXPECT_TRUE(s->traced(messageLine("|NO DISTANT FILE!", enterButton))) << s->traceText();
}

TEST(MinorBodyLists, NamedAsteroidsAndTheirDoubleClicks) {
    TempDataDir dir;
    dir.write("named.dat",
              "Ceres,2459800.5,334.327170,73.531625,80.266436,10.586795,0.07863576,2.76661904\n"
              "Toro,2459800.5,200.0,127.2,274.2,9.4,0.4359,1.3673\n"  // perihelion 0.77 AU
              "broken,2459800.5,1,2,3,4,0.1\n"
              // Elliptic, but no orbit two-body motion can follow: skipped, not listed as no number.
              "Sungrazer,2459800.5,0,10,20,5,0.9999999999999,1.5\n"
              "Unbound,2459800.5,10,10,10,10,0.5,1e300\n");
    auto s = runSession(apolloChart + "menu All Named Asteroids\nclick 2\nclick Ceres\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::string out = s->output();
    EXPECT_TRUE(contains(out, "NAME\tLONGITUDE\tZODIACAL\tIAU\tLATITUDE\tDECLINAT\tYEARS\n")) << out;
    // The file's two objects, then the Moon to Pluto from the chart.
    EXPECT_TRUE(contains(out, "\nCeres\t")) << out;
    EXPECT_TRUE(contains(out, "\nToro\t"));
    EXPECT_FALSE(contains(out, "\nbroken\t"));
    EXPECT_FALSE(contains(out, "\nSungrazer\t"));
    EXPECT_FALSE(contains(out, "\nUnbound\t"));
    EXPECT_TRUE(contains(out, "\nSun\t117.91\t27,55 Can   \tCnc\t")) << out;
    EXPECT_TRUE(contains(out, "\nPluto\t"));
    EXPECT_TRUE(s->traced(messageLine("objects coming inside|the Earth's orbit are|not yet integrated.", okButton)));
    const auto ceres = tracedStarting(*s, "message \"CERES|20 Jul 1969|20h17m40s|lon =  6,07 Aqu|lat = -10°56'|");
    ASSERT_EQ(ceres.size(), 1u) << s->traceText();
    EXPECT_TRUE(contains(ceres[0], "|IAU = Mic\" buttons \"" + okButton + "\"")) << ceres[0];
}

TEST(MinorBodyLists, DistantObjectsWithTheirClasses) {
    TempDataDir dir;
    auto s = runSession(apolloChart + "menu All Distant Objects\nclick Chiron\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::string out = s->output();
    EXPECT_TRUE(contains(out, "NAME\tNUMBER\tCLASS\tLONGITUDE\tZODIACAL\tIAU\tLATITUDE\tDECLINAT\tYEARS\tHELIO R\tAPHEL"
                              "\tPERIHEL\tKM\tCEU (\")\tT (\")\tPEAK (\")\n"));
    EXPECT_TRUE(contains(out, "\nHidalgo\t944\tdamocloid\t")) << out.substr(0, 2000);
    EXPECT_TRUE(contains(out, "\nChiron\t2060\tcentaur\t"));
    EXPECT_TRUE(contains(out, "\nPholus\t5145\tcentaur\t"));
    // Chiron's row: period a^1.5 = 50.8 years, aphelion 18.9, perihelion 8.6 AU, 336 km from H 5.71.
    const auto chironRow = out.substr(out.find("\nChiron\t2060"), 200);
    EXPECT_TRUE(contains(chironRow, "\t   50.8\t")) << chironRow;
    EXPECT_TRUE(contains(chironRow, "\t  18.9\t   8.6\t 336.1\t        0.0\t        0.0\t        0.0\n")) << chironRow;
    EXPECT_TRUE(s->traced(messageLine("2060 CHIRON|20 Jul 1969|20h17m40s|lon =  6,50 Ari|lat = 3°01'|dec = 5°29'|IAU = Psc",
                                      okButton)))
        << s->traceText();
}

// ---- The orbital-elements window ---------------------------------------------------------------------

// The window run on the given answers; returns the session.
std::unique_ptr<test::Session> elementsWindow(const TempDataDir& dir, const std::string& answers) {
    auto s = startedProgram(answers, dir);
    orbitalElementsCommand(*s->program);
    return s;
}

std::vector<std::string> windowLines(const test::Session& s) { return tracedStarting(s, "form orbitalElements"); }

TEST(OrbitalElementsWindow, ChecksTheTargetDateAndTheElements) {
    struct Case {
        std::string answer;
        std::string status;  // empty: accepted
    } cases[] = {
        {";dlfecha=01 13 1900", "    error in the target date!"},
        {";dlfecha=01 00 1900", "    error in the target date!"},
        {";dlfecha=32 01 1900", "    error in the target date!"},
        {";dlfecha=01 01 0599", "    error in the target date!"},
        {";dlfecha=01 01 3401", "    error in the target date!"},
        {";dlfecha=31 12 3400", ""},
        {";dlfecha=01 01 0600", ""},
        {";dlax=0", "    error in the orbital elements!"},
        {";dlax=-2", "    error in the orbital elements!"},
        {";dlvl=360.5", "    error in the orbital elements!"},
        {";dlvl=-0.5", "    error in the orbital elements!"},
        {";dlan=361", "    error in the orbital elements!"},
        {";dlcl=180.5", "    error in the orbital elements!"},
        {";dlec=1", "    error in the orbital elements!"},
        {";dlax=1e300", "    error in the orbital elements!"},         // beyond the Sun's reach
        {";dlax=0.000000001", "    error in the orbital elements!"},  // perihelion inside the Sun
        {";juliano=1939842.5", "    error in the orbital elements!"},
        {";juliano=2963249.5", "    error in the orbital elements!"},
        {";juliano=1939843.5", ""},
        {";dlvl=360;dlan=0;dlcl=180", ""},
        {";stepsize=0;press=cmdCowell", "    error in the orbital elements!"},
        {";dlax=1.5;dlec=0.4;press=cmdCowell", "    inside the Earth's orbit!"},
        {";dlax=1.5;dlec=0.4", ""},  // two-body motion has no perihelion limit
    };
    // One window takes every case in turn; each answer first puts back the opening values and clears
    // the results, so that the status and the results shown after it are the case's own.
    const std::string opening = ";dlax=11.83687238;dlvl=125.00996;dlpn=191.225338;dlec=0.8669895;dlcl=62.050837;"
                                "dlan=314.148021;juliano=2453400.5;stepsize=12;dlfecha=01 01 1900;dlhora=00 00 00;"
                                "textLON=";
    std::string script;
    for (const Case& c : cases) script += "answer " + opening + c.answer + "\n";
    TempDataDir dir;
    auto s = elementsWindow(dir, script);
    const auto lines = windowLines(*s);
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const std::string& shown = lines[k + 1];
        if (c.status.empty()) {
            EXPECT_FALSE(contains(shown, " status:")) << c.answer << "\n" << shown;
            EXPECT_FALSE(contains(shown, "textLON=\"\"")) << c.answer;
        } else {
            EXPECT_TRUE(contains(shown, " status:\"" + c.status + "\"")) << c.answer << "\n" << shown;
            EXPECT_TRUE(contains(shown, "textLON=\"\"")) << c.answer;
        }
    }
}

TEST(OrbitalElementsWindow, NamedObjectIntegratedToTheTargetDate) {
    TempDataDir dir;
    auto s = elementsWindow(dir, "answer ;press=cmdNom\nanswer Chiron\n"
                                 "answer ;dlfecha=20 07 1969;dlhora=20 17 40;press=cmdCowell\n"
                                 "answer ;catalogo=1;press=cmdCowell\n");
    const auto lines = windowLines(*s);
    ASSERT_EQ(lines.size(), 4u) << s->traceText();
    EXPECT_TRUE(s->traced("list elements rows 159"));
    EXPECT_TRUE(contains(lines[1], "dlax=\"13.71132262\"")) << lines[1];
    EXPECT_TRUE(contains(lines[1], "juliano=\"2459800.5\""));
    EXPECT_TRUE(contains(lines[1], "dlec=\"0.37627220\""));
    EXPECT_TRUE(contains(lines[2], "textLON=\" 6,50 Ari\"")) << lines[2];
    EXPECT_TRUE(contains(lines[2], "textLAT=\"3°01'\"")) << lines[2];
    EXPECT_TRUE(contains(lines[3], "textLON=\" 7,15 Ari\"")) << lines[3];
    const OrbitElements& user = s->program->userElements;
    EXPECT_EQ(user.name, "CHIRON");
    EXPECT_DOUBLE_EQ(user.a, 13.71132262);
    EXPECT_DOUBLE_EQ(user.epochJD, 2459800.5);
}

TEST(OrbitalElementsWindow, OpensWithTheUserObjectAndAnEmptyListWithoutNamedDat) {
    TempDataDir dir;
    std::filesystem::remove(dir.file("named.dat"));
    auto s = elementsWindow(dir, "answer ;press=cmdNom\nanswer Esc\nanswer ;press=cmdQuit\n");
    const auto lines = windowLines(*s);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(contains(lines[0], "caption \"   osculating orbital elements\""));
    EXPECT_TRUE(contains(lines[0], "guiaSE:\"semi-major axis\" dlax=\"11.83687238\"")) << lines[0];
    EXPECT_TRUE(contains(lines[0], "dlvl=\"125.00996\""));
    EXPECT_TRUE(contains(lines[0], "stepsize=\"12\""));
    EXPECT_TRUE(contains(lines[0], "dlfecha=\"01 01 1900\" guiaHora:\"TARGET GMT TIME\" dlhora=\"00 00 00\""));
    EXPECT_TRUE(s->traced("list elements rows 0"));
    EXPECT_EQ(s->program->userElements.name, "Damocles");
}

}  // namespace
}  // namespace orvel
