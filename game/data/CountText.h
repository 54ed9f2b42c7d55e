#pragma once

// The text form of fractional counts kept in text columns (the `count` of an
// inventory row: whole pieces, and the durability as the fraction). Written
// with "." whatever the device's number format, read with "." or ",", so a
// file stays readable when the device language changes.

#include <string>
#include <string_view>

// The shortest text that reads back as the same float: 2.5 -> "2.5", 3 -> "3".
std::string CountToText(float value);

// The number in the text; `ok` (when given) says whether the whole text was a
// number. Text that is not a number reads as 0.
float CountFromText(std::string_view text, bool* ok = nullptr);
