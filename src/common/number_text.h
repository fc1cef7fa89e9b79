#pragma once
// The number text of a value, as the screen legend writes a class bound and a
// data label writes a region's value: the free format (sign position and
// digits, no trailing blank), cut to its first 5 and last 4 characters when it
// is longer than 9 (an exponent form keeps its sign, first digits and
// exponent), then "%" appended in the percent style or "$" put after the sign
// position in the dollar style. A value above 1E+35 reads "No Data".
#include <string>

namespace korvo::common {

// The legend value styles of the Options screen.
enum class NumberStyle { Plain = 0, Dollar = 1, Percent = 2 };

// Values above this are no data: the statistics and the class ranges leave
// them out, and their text is "No Data".
inline constexpr float kNoDataAbove = 1e35f;

std::string numberText(float value, NumberStyle style);

// The style a settings word holds (0, 1 or 2; anything else is plain).
NumberStyle numberStyleOf(int settingsWord);

}  // namespace korvo::common
