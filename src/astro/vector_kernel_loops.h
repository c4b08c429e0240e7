// The loops of the vector kernels, written once over a vector unit U and included inside an
// unnamed namespace by each vector_kernels_*.cpp, which defines U for its instruction set:
//   U::V, U::width; load, store, set, add, sub, mul, fma(a, b, c) = a b + c, fnma(a, b, c) = c - a b,
//   floor, sin, cos, asin, abs, sum (of the lanes), below(a, b) (1 where a < b, else 0),
//   multipliers (width small integers widened to doubles).
// No include guard: each unit's file includes it once, after its definition of U.

constexpr double kernelRadiansPerDegree = 0.017453292519943295;

template <class U>
void sinCosOfMultiplesLoop(const double* factors, std::size_t count, double x, double* cosines, double* sines) {
    const typename U::V vx = U::set(x);
    for (std::size_t k = 0; k < count; k += U::width) {
        const typename U::V angle = U::mul(U::load(factors + k), vx);
        U::store(cosines + k, U::cos(angle));
        U::store(sines + k, U::sin(angle));
    }
}

// cos e - 1 and sin e of a small angle e by their series to e^6 and e^7.
template <class U>
void smallAngle(typename U::V e, typename U::V& cosMinusOne, typename U::V& sine) {
    const typename U::V e2 = U::mul(e, e);
    cosMinusOne = U::mul(e2, U::fma(e2, U::fma(e2, U::set(-1.0 / 720), U::set(1.0 / 24)), U::set(-0.5)));
    sine = U::fma(U::mul(e, e2), U::fma(e2, U::fma(e2, U::set(-1.0 / 5040), U::set(1.0 / 120)), U::set(-1.0 / 6)), e);
}

template <class U>
void turnBySmallAnglesLoop(const double* cosines, const double* sines, const double* factors, double x,
                           std::size_t count, double* outCosines, double* outSines) {
    const typename U::V vx = U::set(x);
    for (std::size_t k = 0; k < count; k += U::width) {
        typename U::V cm1, se;
        smallAngle<U>(U::mul(U::load(factors + k), vx), cm1, se);
        const typename U::V c = U::load(cosines + k), s = U::load(sines + k);
        // (c + i s)(1 + cm1 + i se), written to keep the small parts apart from the unit one.
        U::store(outCosines + k, U::add(c, U::fnma(s, se, U::mul(c, cm1))));
        U::store(outSines + k, U::add(s, U::fma(c, se, U::mul(s, cm1))));
    }
}

template <class U>
void rotateLoop(double* cosines, double* sines, const double* turnCosines, const double* turnSines,
                const double* factors, double x, std::size_t count) {
    const typename U::V vx = U::set(x);
    for (std::size_t k = 0; k < count; k += U::width) {
        const typename U::V c = U::load(cosines + k), s = U::load(sines + k);
        const typename U::V tc = U::load(turnCosines + k), ts = U::load(turnSines + k);
        const typename U::V rc = U::fnma(s, ts, U::mul(c, tc)), rs = U::fma(c, ts, U::mul(s, tc));
        typename U::V cm1, se;
        smallAngle<U>(U::mul(U::load(factors + k), vx), cm1, se);
        U::store(cosines + k, U::add(rc, U::fnma(rs, se, U::mul(rc, cm1))));
        U::store(sines + k, U::add(rs, U::fma(rc, se, U::mul(rs, cm1))));
    }
}

// One chunk of a run: A cos B cos x - A sin B sin x added to the value, and its rate
// -A C (sin B cos x + cos B sin x). Each sum takes one addition per chunk, so that two sums in turn
// keep the loop from waiting on them.
template <class U>
void addChunk(const double* c, const double* s, const double* f, const double* ac, const double* as,
              typename U::V& value, typename U::V& rate) {
    const typename U::V vc = U::load(c), vs = U::load(s);
    const typename U::V vac = U::load(ac), vas = U::load(as);
    value = U::add(value, U::fnma(vas, vs, U::mul(vac, vc)));
    rate = U::fnma(U::load(f), U::fma(vas, vc, U::mul(vac, vs)), rate);
}

template <class U>
void seriesSumsLoop(const SeriesView& series, const double* cosines, const double* sines, double* values,
                    double* rates) {
    constexpr std::int32_t w = static_cast<std::int32_t>(U::width);
    for (std::size_t g = 0; g < series.groupCount; ++g) {
        typename U::V value[2] = {U::set(0), U::set(0)}, rate[2] = {U::set(0), U::set(0)};
        for (std::int32_t r = series.groupRuns[g]; r < series.groupRuns[g + 1]; ++r) {
            const SeriesRun& run = series.runs[r];
            const double* c = cosines + run.firstFrequency;
            const double* s = sines + run.firstFrequency;
            const double* f = series.frequencies + run.firstFrequency;
            const double* ac = series.cosineAmplitude + run.firstTerm;
            const double* as = series.sineAmplitude + run.firstTerm;
            std::int32_t j = 0;
            for (; j + 2 * w <= run.termCount; j += 2 * w) {
                addChunk<U>(c + j, s + j, f + j, ac + j, as + j, value[0], rate[0]);
                addChunk<U>(c + j + w, s + j + w, f + j + w, ac + j + w, as + j + w, value[1], rate[1]);
            }
            if (j < run.termCount) addChunk<U>(c + j, s + j, f + j, ac + j, as + j, value[0], rate[0]);
        }
        values[g] = U::sum(U::add(value[0], value[1]));
        rates[g] = U::sum(U::add(rate[0], rate[1]));
    }
}

// The number of coefficient pairs and the presence of steps are template parameters, so that the
// loops over them unroll.
template <class U, std::size_t P, bool Steps>
void angleGroupSums(const AngleSeriesView& series, std::size_t g, const typename U::V* args,
                    const typename U::V* argSteps, double* sums, double* stepSums) {
    using V = typename U::V;
    const V fullCircle = U::set(360.0), perCircle = U::set(1.0 / 360.0), toRadians = U::set(kernelRadiansPerDegree);
    V sum[P], stepSum[P];
    for (std::size_t p = 0; p < P; ++p) sum[p] = stepSum[p] = U::set(0);
    constexpr std::int32_t w = static_cast<std::int32_t>(U::width);
    for (std::int32_t j = series.groupStart[g]; j < series.groupStart[g + 1]; j += w) {
        V x = U::set(0), e = U::set(0);
        const std::size_t argumentCount =
            static_cast<std::size_t>(series.blockArguments[static_cast<std::size_t>(j) / kernelPadding]);
        for (std::size_t k = 0; k < argumentCount; ++k) {
            const V m = U::multipliers(series.multipliers + k * series.stride + static_cast<std::size_t>(j));
            x = U::fma(m, args[k], x);
            if constexpr (Steps) e = U::fma(m, argSteps[k], e);
        }
        x = U::mul(U::fnma(fullCircle, U::floor(U::mul(x, perCircle)), x), toRadians);
        const V s = U::sin(x), c = U::cos(x);
        V cm1 = U::set(0), se = U::set(0);
        if constexpr (Steps) smallAngle<U>(U::mul(e, toRadians), cm1, se);
        for (std::size_t p = 0; p < P; ++p) {
            const V a = U::load(series.sineCoefficients + p * series.stride + static_cast<std::size_t>(j));
            const V b = U::load(series.cosineCoefficients + p * series.stride + static_cast<std::size_t>(j));
            sum[p] = U::add(sum[p], U::fma(a, s, U::mul(b, c)));
            if constexpr (Steps) {
                // sin(x + e) - sin x and cos(x + e) - cos x.
                const V ds = U::fma(c, se, U::mul(s, cm1));
                const V dc = U::fnma(s, se, U::mul(c, cm1));
                stepSum[p] = U::add(stepSum[p], U::fma(a, ds, U::mul(b, dc)));
            }
        }
    }
    for (std::size_t p = 0; p < P; ++p) {
        sums[g * P + p] = U::sum(sum[p]);
        if constexpr (Steps) stepSums[g * P + p] = U::sum(stepSum[p]);
    }
}

template <class U, std::size_t P>
void angleSumsOfPairs(const AngleSeriesView& series, std::size_t groups, const double* arguments, const double* steps,
                      double* sums, double* stepSums) {
    typename U::V args[maximumAngleArguments], argSteps[maximumAngleArguments];
    for (std::size_t k = 0; k < maximumAngleArguments; ++k) {
        args[k] = U::set(k < series.argumentCount ? arguments[k] : 0.0);
        argSteps[k] = U::set(steps && k < series.argumentCount ? steps[k] : 0.0);
    }
    for (std::size_t g = 0; g < groups; ++g) {
        if (steps)
            angleGroupSums<U, P, true>(series, g, args, argSteps, sums, stepSums);
        else
            angleGroupSums<U, P, false>(series, g, args, argSteps, sums, stepSums);
    }
}

template <class U>
void angleSumsLoop(const AngleSeriesView& series, std::size_t groups, const double* arguments, const double* steps,
                   double* sums, double* stepSums) {
    switch (series.pairCount) {
        case 1: angleSumsOfPairs<U, 1>(series, groups, arguments, steps, sums, stepSums); break;
        case 2: angleSumsOfPairs<U, 2>(series, groups, arguments, steps, sums, stepSums); break;
        case 3: angleSumsOfPairs<U, 3>(series, groups, arguments, steps, sums, stepSums); break;
        case 4: angleSumsOfPairs<U, 4>(series, groups, arguments, steps, sums, stepSums); break;
        default: break;
    }
}

constexpr double kernelDegreesPerRadian = 57.29577951308232;

template <class U>
void sineArcsineFixedPointsLoop(const double* starts, const double* factors, double c, double divisor,
                                double tolerance, int maximumSteps, std::size_t count, double* results) {
    using V = typename U::V;
    const V vc = U::set(c), one = U::set(1), limit = U::set(tolerance), toRadians = U::set(kernelRadiansPerDegree),
            toDegrees = U::set(kernelDegreesPerRadian / divisor);
    for (std::size_t k = 0; k < count; k += U::width) {
        const V start = U::load(starts + k), factor = U::mul(U::load(factors + k), toDegrees);
        V r = start, done = U::set(0);
        for (int step = 0; step < maximumSteps && U::sum(done) < static_cast<double>(U::width); ++step) {
            const V next = U::fma(factor, U::asin(U::mul(vc, U::sin(U::mul(r, toRadians)))), start);
            const V stepDone = U::below(U::abs(U::sub(next, r)), limit);
            // Lanes already done keep their value; the others take the step and may now be done.
            r = U::fma(done, U::sub(r, next), next);
            done = U::sub(one, U::mul(U::sub(one, done), U::sub(one, stepDone)));
        }
        U::store(results + k, r);
    }
}

template <class U>
const VectorKernels* kernelTable() {
    static constexpr VectorKernels table{sinCosOfMultiplesLoop<U>, rotateLoop<U>,    turnBySmallAnglesLoop<U>,
                                         seriesSumsLoop<U>,         angleSumsLoop<U>, sineArcsineFixedPointsLoop<U>};
    return &table;
}
