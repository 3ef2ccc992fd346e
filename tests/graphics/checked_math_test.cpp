// Checked arithmetic at the edges of the 32-bit and 64-bit ranges.
#include "checked_math.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <ostream>

namespace {

// Pins down the checked arithmetic at the edges where a result stops fitting: 32-bit integer
// operations, rounding and truncation, and floating-point operations. Most tests walk a table
// whose rows give the operands, the expected error and the expected value. RaisedBy runs each
// operation and turns an exception into a Raised value, so success and failure are compared the
// same way. The result variable starts at zero before each row and is assigned inside the lambda,
// so it stays zero when the operation raises.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

enum class Raised { Nothing, IntOverflow, RangeError, InvalidOp, ZeroDivide, Overflow };

// Lets googletest print a readable name when a comparison fails. The enumerator's value is the
// index into the array, so both lists must keep the same order and length.
std::ostream& operator<<(std::ostream& out, Raised r) {
    const char* names[] = {"nothing", "EIntOverflow", "ERangeError", "EInvalidOp", "EZeroDivide", "EOverflow"};
    return out << names[static_cast<int>(r)];
}

// Runs f and says which of the program's errors it raised.
template <class F>
Raised RaisedBy(F f) {
    // Only these five types are translated. Any other exception leaves the function, so it cannot
    // pass for Nothing.
    try {
        f();
    } catch (const EIntOverflow&) {
        return Raised::IntOverflow;
    } catch (const ERangeError&) {
        return Raised::RangeError;
    } catch (const EInvalidOp&) {
        return Raised::InvalidOp;
    } catch (const EZeroDivide&) {
        return Raised::ZeroDivide;
    } catch (const EOverflow&) {
        return Raised::Overflow;
    }
    return Raised::Nothing;
}

// The result counts only in rows that raise Nothing; the 0 in the other rows is a filler.
struct IntCase {
    const char* op;
    int32_t a, b;
    Raised raised;
    int32_t result;
};

TEST(CheckedMath, IntegerOperationsRaiseOverflowBeyond32Bits) {
    // The pairs sit on both sides of the limit. 46340 squared is 2147395600 and fits, while 46341
    // squared is 2147488281 and does not. 65536 * 32768 is 2^31, one more than kMax, but its
    // negative is exactly kMin. Likewise 0 - kMin overflows and -1 - kMin gives kMax.
    const IntCase cases[] = {
        {"+", kMax, 0, Raised::Nothing, kMax},
        {"+", kMax, 1, Raised::IntOverflow, 0},
        {"+", kMin, -1, Raised::IntOverflow, 0},
        {"+", kMax, kMin, Raised::Nothing, -1},
        {"+", kMin, kMin, Raised::IntOverflow, 0},
        {"-", kMin, 1, Raised::IntOverflow, 0},
        {"-", kMax, -1, Raised::IntOverflow, 0},
        {"-", 0, kMin, Raised::IntOverflow, 0},
        {"-", -1, kMin, Raised::Nothing, kMax},
        {"-", kMin, kMin, Raised::Nothing, 0},
        {"*", kMax, -1, Raised::Nothing, -kMax},
        {"*", kMin, -1, Raised::IntOverflow, 0},
        {"*", kMin, 1, Raised::Nothing, kMin},
        {"*", 65536, 32768, Raised::IntOverflow, 0},
        {"*", -65536, 32768, Raised::Nothing, kMin},
        {"*", 46341, 46341, Raised::IntOverflow, 0},
        {"*", 46340, 46340, Raised::Nothing, 2147395600},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.op << " " << c.b);
        int32_t result = 0;
        const Raised raised = RaisedBy([&] {
            // Anything but '+' and '-' is multiplied, so a row with a new operator needs its own
            // case here.
            switch (c.op[0]) {
            case '+': result = checked::Add(c.a, c.b); break;
            case '-': result = checked::Sub(c.a, c.b); break;
            default: result = checked::Mul(c.a, c.b); break;
            }
        });
        EXPECT_EQ(raised, c.raised);
        if (c.raised == Raised::Nothing) {
            EXPECT_EQ(result, c.result);
        }
    }
}

// Shared by the Round and Trunc tests. Unlike IntCase, the result is compared in every row, so a
// row that raises must give 0, the value the variable started with.
struct RoundCase {
    double value;
    Raised raised;
    int32_t result;
};

TEST(CheckedMath, RoundSendsHalvesToTheEvenNeighbour) {
    // The last three rows are neighbours of a half, not ties. 0.49999999999999994 is the largest
    // double below 0.5; adding 0.5 and taking the floor would give 1, because the sum itself
    // rounds up to 1.0. 2.5000000000000004 lies just above the tie and so goes to 3, not to the
    // even 2.
    const RoundCase cases[] = {
        {0.5, Raised::Nothing, 0},
        {1.5, Raised::Nothing, 2},
        {2.5, Raised::Nothing, 2},
        {-0.5, Raised::Nothing, 0},
        {-1.5, Raised::Nothing, -2},
        {7.5, Raised::Nothing, 8},
        {22.5, Raised::Nothing, 22},
        {-7.5, Raised::Nothing, -8},
        {0.49999999999999994, Raised::Nothing, 0},
        {2.5000000000000004, Raised::Nothing, 3},
        {-22.500000000000004, Raised::Nothing, -23},
    };
    for (const RoundCase& c : cases) {
        // Seventeen digits tell neighbouring doubles apart; the default six would print
        // 0.49999999999999994 as 0.5.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
        int32_t result = 0;
        EXPECT_EQ(RaisedBy([&] { result = checked::Round(c.value); }), c.raised);
        EXPECT_EQ(result, c.result);
    }
}

TEST(CheckedMath, RoundRangeTestsInto32BitsAndRejectsWhatIsNoNumber) {
    // Rounding comes before the 32-bit test, so 2147483647.4 is accepted although it exceeds kMax.
    // The error depends on how far out the value is: a rounded value that fits 64 bits but not 32
    // is a RangeError, while larger ones, NaN and the infinities are InvalidOp.
    const RoundCase cases[] = {
        {2147483647.0, Raised::Nothing, kMax},
        {2147483647.4, Raised::Nothing, kMax},
        {2147483647.5, Raised::RangeError, 0},  // the even neighbour is 2^31
        {2147483648.0, Raised::RangeError, 0},
        {-2147483648.0, Raised::Nothing, kMin},
        {-2147483648.5, Raised::Nothing, kMin},  // even
        {-2147483648.6, Raised::RangeError, 0},
        {-2147483649.0, Raised::RangeError, 0},
        {9.0e18, Raised::RangeError, 0},         // fits 64 bits, not 32
        {9.3e18, Raised::InvalidOp, 0},          // beyond 64 bits
        {-9.3e18, Raised::InvalidOp, 0},
        {1e300, Raised::InvalidOp, 0},
        {-1e300, Raised::InvalidOp, 0},
        {kNaN, Raised::InvalidOp, 0},
        {kInf, Raised::InvalidOp, 0},
        {-kInf, Raised::InvalidOp, 0},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
        int32_t result = 0;
        EXPECT_EQ(RaisedBy([&] { result = checked::Round(c.value); }), c.raised);
        EXPECT_EQ(result, c.result);
        // The test without raising agrees with Round at every edge.
        EXPECT_EQ(checked::RoundFits(c.value), c.raised == Raised::Nothing);
    }
}

TEST(CheckedMath, Round64CoversThe64BitRange) {
    // The range is lopsided: -2^63 is a valid result, while 2^63 raises.
    EXPECT_EQ(checked::Round64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(checked::Round64(9223372036854774784.0), int64_t{9223372036854774784});  // largest double below 2^63
    // This is 2^52 + 1, where doubles are whole numbers one apart. Adding 0.5 before a floor would
    // round to the even neighbour and give 4503599627370498.
    EXPECT_EQ(checked::Round64(4503599627370497.0), int64_t{4503599627370497});
    EXPECT_EQ(RaisedBy([] { checked::Round64(9223372036854775808.0); }), Raised::InvalidOp);
}

TEST(CheckedMath, TruncCutsTowardZero) {
    // The fraction is cut before the range test, so 2147483647.9 still gives kMax, where Round
    // raises from 2147483647.5 on. On the negative side -2147483648.9 gives kMin in the same way.
    const RoundCase cases[] = {
        {2.9, Raised::Nothing, 2},
        {-2.9, Raised::Nothing, -2},
        {-0.5, Raised::Nothing, 0},
        {2147483647.9, Raised::Nothing, kMax},
        {-2147483648.9, Raised::Nothing, kMin},
        {2147483648.0, Raised::RangeError, 0},
        {-2147483649.0, Raised::RangeError, 0},
        {1e300, Raised::InvalidOp, 0},
        {kNaN, Raised::InvalidOp, 0},
        {-kInf, Raised::InvalidOp, 0},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
        int32_t result = 0;
        EXPECT_EQ(RaisedBy([&] { result = checked::Trunc(c.value); }), c.raised);
        EXPECT_EQ(result, c.result);
    }
}

TEST(CheckedMath, DivisionRaisesForZeroInvalidAndOverflow) {
    struct DivCase {
        double a, b;
        Raised raised;
        double result;
    };
    // A zero divisor alone does not decide the error: 0 / 0 and NaN / 0 are InvalidOp, and only
    // the nonzero numbers over zero are ZeroDivide. Overflow is for finite operands whose quotient
    // is too large, such as 1e300 / 1e-300 = 1e600.
    const DivCase cases[] = {
        {6.0, 3.0, Raised::Nothing, 2.0},
        {-1.0, 4.0, Raised::Nothing, -0.25},
        {1e-300, 1e300, Raised::Nothing, 0.0},  // underflow passes silently
        {1.0, 0.0, Raised::ZeroDivide, 0.0},
        {-1.0, -0.0, Raised::ZeroDivide, 0.0},
        {0.0, 0.0, Raised::InvalidOp, 0.0},
        {kNaN, 0.0, Raised::InvalidOp, 0.0},
        {kNaN, 1.0, Raised::InvalidOp, 0.0},
        {1.0, kNaN, Raised::InvalidOp, 0.0},
        {kInf, kInf, Raised::InvalidOp, 0.0},
        {1e300, 1e-300, Raised::Overflow, 0.0},
        {-1e300, 1e-10, Raised::Overflow, 0.0},
    };
    for (const DivCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        double result = 0.0;
        EXPECT_EQ(RaisedBy([&] { result = checked::Div(c.a, c.b); }), c.raised);
        EXPECT_EQ(result, c.result);
    }
}

TEST(CheckedMath, ResultTestsAFloatingPointValue) {
    // Result takes a value already computed and returns it unchanged if it is finite. An infinity
    // counts as Overflow here, whereas Round and Trunc treat it as InvalidOp.
    EXPECT_EQ(checked::Result(-2.5), -2.5);
    EXPECT_EQ(RaisedBy([] { checked::Result(kNaN); }), Raised::InvalidOp);
    EXPECT_EQ(RaisedBy([] { checked::Result(-kInf); }), Raised::Overflow);
}

TEST(CheckedMath, SumsDifferencesAndProductsPastTheDoubleRangeOverflow) {
    struct Case {
        const char* name;
        // Stored as a function so that the operation runs inside RaisedBy; computed while the
        // table is built, its exception would escape the test.
        std::function<double()> op;
        Raised raised;
        double result;
    };
    const double big = std::numeric_limits<double>::max();
    // Infinity less infinity and zero times infinity give NaN, hence InvalidOp and not Overflow.
    // 1e-200 squared would be 1e-400, below the smallest double, and becomes 0 without an error.
    const Case cases[] = {
        {"sum in range", [] { return checked::Sum(1.5, 2.0); }, Raised::Nothing, 3.5},
        {"sum past the range", [&] { return checked::Sum(big, big); }, Raised::Overflow, 0},
        {"difference past the range", [&] { return checked::Difference(-big, big); }, Raised::Overflow, 0},
        {"infinity less infinity", [] { return checked::Difference(kInf, kInf); }, Raised::InvalidOp, 0},
        {"product in range", [] { return checked::Product(-3.0, 0.5); }, Raised::Nothing, -1.5},
        {"product past the range", [] { return checked::Product(1e200, -1e200); }, Raised::Overflow, 0},
        {"product that underflows passes", [] { return checked::Product(1e-200, 1e-200); }, Raised::Nothing, 0},
        {"zero times infinity", [] { return checked::Product(0.0, kInf); }, Raised::InvalidOp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double result = 0.0;
        EXPECT_EQ(RaisedBy([&] { result = c.op(); }), c.raised);
        EXPECT_EQ(result, c.result);
    }
}

}  // namespace
