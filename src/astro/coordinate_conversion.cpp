#include "astro/coordinate_conversion.h"

#include <cmath>

#include "astro/frames.h"
#include "io/csv.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr double degreesPerHour = 15;
constexpr int trueObliquityRow = 1, j2000ObliquityRow = 3;

double numberOf(const std::string& text) { return parseNumber(text).value_or(0); }

double sexagesimal(double whole, const SexagesimalTexts& texts) {
    return whole + numberOf(texts[1]) / 60 + numberOf(texts[2]) / 3600;
}

const Matrix3& precessionOf(const FrameQuantities& date, bool equatorial) {
    return equatorial ? date.equatorialPrecession : date.eclipticPrecession;
}

}  // namespace

double firstCoordinate(const SexagesimalTexts& texts, bool hours) {
    const double value = sexagesimal(numberOf(texts[0]), texts);
    return hours ? degreesPerHour * value : value;
}

double secondCoordinate(const SexagesimalTexts& texts) {
    const double degrees = numberOf(texts[0]);
    const bool negative = degrees < 0 || trimmed(texts[0]).starts_with('-');
    const double size = sexagesimal(std::fabs(degrees), texts);
    return negative ? -size : size;
}

FrameQuantities j2000FrameQuantities() {
    FrameQuantities f;
    const double e = j2000Obliquity * arcsecondsToRadians;
    f.meanObliquity = f.obliquity = j2000Obliquity / 3600;
    for (SinCos& row : f.obliquities) row = {std::sin(e), std::cos(e)};
    return f;
}

ConvertedPosition convertCoordinates(const ConversionRequest& request, const ConversionDate& date) {
    static const FrameQuantities noChart = j2000FrameQuantities();
    const bool chart = date.frames != nullptr;
    const FrameQuantities& f = chart ? *date.frames : noChart;
    const bool fromMeanJ2000 = isJ2000(request.from), fromEquator = isEquatorial(request.from);
    const bool toMeanJ2000 = isJ2000(request.to), toEquator = isEquatorial(request.to);
    const bool nutation = chart && !request.catalog;
    const double nutationInLongitude = f.nutation.longitude;

    double firstValue = request.first;
    if (nutation && !fromMeanJ2000 && toMeanJ2000 && !fromEquator) firstValue -= nutationInLongitude;
    Vec3 v = toVector(firstValue, request.second, 1);
    if (nutation && !fromMeanJ2000 && toMeanJ2000 && fromEquator) v = multiplyTransposed(f.nutationMatrix, v);

    if (fromMeanJ2000 && !toMeanJ2000) v = multiply(precessionOf(f, fromEquator), v);
    if (toMeanJ2000 && !fromMeanJ2000) v = multiplyTransposed(precessionOf(f, fromEquator), v);

    const int row = request.catalog || !chart ? j2000ObliquityRow : trueObliquityRow;
    if (fromEquator && !toEquator) v = eclipticToEquatorial(-row, v, f.obliquities);
    if (toEquator && !fromEquator) v = eclipticToEquatorial(row, v, f.obliquities);

    if (nutation && fromMeanJ2000 && !toMeanJ2000 && toEquator) v = multiply(f.nutationMatrix, v);
    Polar result = toPolar(v);
    if (nutation && fromMeanJ2000 && !toMeanJ2000 && !toEquator) result.longitude = normalize(result.longitude + nutationInLongitude);
    return {result.longitude, result.latitude};
}

}  // namespace orvel
