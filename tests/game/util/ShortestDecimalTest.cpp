/*
 * Compares the printf-based number writers with the Scientific and Plain forms, on picked doubles
 * and on a sweep over magnitudes, and then with fixed texts. The comparison alone proves only that
 * both sides agree, so the fixed texts pin down what the output has to look like.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/util/ShortestDecimal.h"

namespace Vexlore {
namespace {

// The printf-based forms stand in for to_chars in the browser build; they must write the same text.
TEST(ShortestDecimal, PrintfFormsMatchToChars) {
    const double inf = std::numeric_limits<double>::infinity();
    // Both zeros are listed because they compare equal but can print differently. 5e-324 and
    // 1.7976931348623157e308 are the smallest and largest positive doubles. 9007199254740993.0 is
    // 2^53 + 1, which no double can hold, so the value tested is really 9007199254740992.
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        1.0,
                                        -1.0,
                                        999.0,
                                        1000.0,
                                        1050.0,
                                        0.1,
                                        0.3,
                                        1.0 / 3,
                                        2.5e-7,
                                        123456789012345678.0,
                                        1e15,
                                        1e16,
                                        1e17,
                                        1e20,
                                        -1e20,
                                        1e300,
                                        -1e300,
                                        5e-324,
                                        1.7976931348623157e308,
                                        12345.678,
                                        100000.0,
                                        1e6,
                                        1e22,
                                        0.0001,
                                        0.00001,
                                        9007199254740993.0,
                                        inf,
                                        -inf,
                                        std::nan("")};
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ShortestDecimal::ScientificByPrintf(v), ShortestDecimal::Scientific(v));
        EXPECT_EQ(ShortestDecimal::PlainByPrintf(v), ShortestDecimal::Plain(v));
    }
    // A sweep over magnitudes and awkward mantissas.
    for (int e = -30; e <= 30; ++e)
        for (double m : {1.0, 1.05, 2.675, 9.995, 4.35, 7.0 / 9}) {
            // The power and the product are both rounded, so v is often not the double closest to
            // the decimal it stands for, and its shortest text may then need up to 17 digits.
            const double v = m * std::pow(10.0, e);
            SCOPED_TRACE(v);
            EXPECT_EQ(ShortestDecimal::ScientificByPrintf(v), ShortestDecimal::Scientific(v));
            EXPECT_EQ(ShortestDecimal::PlainByPrintf(v), ShortestDecimal::Plain(v));
        }
}

// Plain takes the exponent form only where that is shorter: 1050 stays "1050", while 1e20 would
// need 21 digits and becomes "1e+20". Scientific uses the exponent for 1050 as well.
TEST(ShortestDecimal, WritesTheShortestForm) {
    EXPECT_EQ(ShortestDecimal::PlainByPrintf(1050), "1050");
    EXPECT_EQ(ShortestDecimal::PlainByPrintf(1e20), "1e+20");
    EXPECT_EQ(ShortestDecimal::PlainByPrintf(0.1), "0.1");
    EXPECT_EQ(ShortestDecimal::ScientificByPrintf(1050), "1.05e+03");
}

}  // namespace
}  // namespace Vexlore
