/*
 * Reads the "x,y,t" tokens of path literals for compile_token.
 */
#include "language/number_syntax.h"

#include "base/number_text.h"
#include "base/text.h"

namespace FORTH {

int scan_three_floats(std::string_view text, double out[3]) {
    size_t i = 0;
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            // The comma must follow the previous number directly: "1,2" returns 2.
            if (i >= text.size() || text[i] != ',') return n;
            ++i;
        }
        // Each conversion skips leading white space, as the scan does.
        while (i < text.size() && is_blank_char(text[i])) ++i;
        std::string_view rest = text.substr(i);
        DECIMAL d = scan_decimal(rest, false);
        if (d.length == 0) return n;
        // The value is rounded to float first, as a "%f" scan would, and only then widened.
        out[n] = static_cast<double>(decimal_value<float>(rest, d));
        i += d.length;
    }
    return 3;
}

}  // namespace FORTH
