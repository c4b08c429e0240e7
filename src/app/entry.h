#pragma once
// Chart entry: the date, time, longitude, latitude and name dialogs, and the calendar window.
#include <string>

namespace orvel {

struct Program;

bool askDate(Program& p);
bool askTime(Program& p);
bool askLongitude(Program& p);
bool askLatitude(Program& p);
std::string askName(Program& p);
// The five dialogs in order; false when one was cancelled.
bool askChart(Program& p);

void showCalendar(Program& p);  // menu index 61

// " your input is wrong!|  please try again..." with its "retry" button.
void showInputError(Program& p);

// Today's date as the date dialog shows it: "dd mm yyyy".
std::string todayDateText(const Program& p);

// Digit reading of the entry fields: the character at a 1-based position read as a decimal digit;
// anything that is not 0..9 (or beyond the end) counts as 0.
int digitAt(const std::u32string& text, std::size_t position);
// Every carriage return is removed together with the character that follows it.
std::u32string withoutCarriageReturns(const std::u32string& text);

// The values the dialogs read from their texts.
struct DateFields {
    int day = 0, month = 0, year = 0;
};
DateFields readDate(const std::string& text);
double readHours(const std::string& text);
double readLongitude(const std::string& text);  // west positive
double readLatitude(const std::string& text);   // north positive

}  // namespace orvel
