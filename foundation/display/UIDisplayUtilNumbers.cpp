/*
 * Formats amounts, percentages and durations as short text, and splits an amount into pieces for
 * stepwise use. The number formats share one grouping routine that works on unsigned digits, so
 * signs and non-positive values are dealt with before it is called.
 */
#include <algorithm>
#include <string>

#include "foundation/display/UIDisplayUtil.h"

namespace kx {
namespace {

// Digits of a non-negative value with a comma between groups of three.
std::string GroupThousands(uint64_t value) {
    std::string digits = std::to_string(value);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: 1234567 gets one before 2
        // and one before 5. The test on i prevents a leading comma in 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string GroupThousandsSigned(int64_t value) {
    if (value < 0) {
        // Subtracting in unsigned arithmetic also works for the smallest int64_t, whose negation
        // would overflow as a signed value.
        return "-" + GroupThousands(0 - static_cast<uint64_t>(value));
    }
    return GroupThousands(static_cast<uint64_t>(value));
}

std::string TwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string UIDisplayUtil::FormatNumber(int64_t value) {
    if (value <= 0) {
        return "0";
    }
    return GroupThousands(static_cast<uint64_t>(value));
}

// Units change only at six digits, and division rounds down: 99,999 stays whole, 123,999 becomes
// 123K, 99,999,999 becomes 99,999K and 100,000,000 becomes 100M.
std::string UIDisplayUtil::FormatBigNumber(int64_t value) {
    if (value <= 0) {
        return "0";
    }
    if (value < 100'000) {
        return FormatNumber(value);
    }
    if (value < 100'000'000) {
        return FormatNumber(value / 1'000) + "K";
    }
    if (value < 100'000'000'000) {
        return FormatNumber(value / 1'000'000) + "M";
    }
    return FormatNumber(value / 1'000'000'000) + "B";
}

std::string UIDisplayUtil::FormatPercentPlus(int64_t value) {
    return "+" + GroupThousandsSigned(value) + "%";
}

std::string UIDisplayUtil::FormatDuration(int64_t seconds) {
    // Remaining time never reads below zero, and whole days count into the hours.
    const int64_t span = std::max<int64_t>(seconds, 0);
    const int64_t hours = span / 3600;
    // From one hour on the minutes are dropped: 3599 gives 59:59, 3600 and 7199 both give 1h, and
    // 90000 gives 25h.
    if (hours >= 1) {
        return std::to_string(hours) + "h";
    }
    return TwoDigits(span / 60) + ":" + TwoDigits(span % 60);
}

std::vector<int> UIDisplayUtil::SplitAmount(int total, int perStep, int minSteps, int maxSteps) {
    // A step size below 1 would divide by zero; one unit per step is the nearest sound reading.
    const int step = std::max(perStep, 1);
    // maxSteps is applied last and wins over minSteps. If it is below 1, the loop is skipped and a
    // positive total comes back as one piece.
    const int steps = std::min(std::max(total / step, minSteps), maxSteps);
    std::vector<int> pieces;
    int remaining = total;
    if (steps >= 1) {
        const float share = static_cast<float>(total) / static_cast<float>(steps);
        float accumulated = 0.0f;
        for (int i = 0; i < steps; ++i) {
            // Shares below 1 add up until they make a whole unit. The fraction is dropped after
            // each piece and returns through the remainder, so there can be one piece more than
            // steps: 10 with perStep 3 and limits 1 to 5 gives 3, 3, 3, 1.
            accumulated += share;
            const int piece = static_cast<int>(accumulated);
            if (piece > 0) {
                pieces.push_back(piece);
                remaining -= piece;
                accumulated = 0.0f;
            }
        }
    }
    if (remaining > 0) {
        pieces.push_back(remaining);
    }
    return pieces;
}

}  // namespace kx
