#include "app/date_range.h"

#include <cmath>

#include "ui/interaction.h"
#include "app/program.h"
#include "astro/calendar.h"
#include "io/csv.h"

namespace orvel {

namespace {

std::optional<double> dayNumberOf(const Form& f, const char* day, const char* month, const char* year) {
    auto d = parseNumber(f.find(day)->text);
    auto m = parseNumber(f.find(month)->text);
    auto y = parseNumber(f.find(year)->text);
    if (!d || !m || !y || *d != std::trunc(*d) || *m != std::trunc(*m) || *y != std::trunc(*y)) return std::nullopt;
    if (*d < 1 || *d > 31 || *m < 1 || *m > 12 || *y < -4712 || *y > 8000) return std::nullopt;
    int whole = static_cast<int>(*y);
    return dateToDayNumber(static_cast<int>(*d), static_cast<int>(*m), whole, whole >= 1582);
}

Form dateRangeForm() {
    Form form = okCancelForm("dateRangeDialog", "date range", "Text1a", 330, 170);
    form.controls = {
        label("start", "start: dd-mm-yyyy", 12, 14, 140, 22), textField("Text1a", "1", 160, 12, 36, 24),
        textField("Text1b", "1", 200, 12, 36, 24),            textField("Text1c", "2005", 240, 12, 70, 24),
        label("end", "end: dd-mm-yyyy", 12, 48, 140, 22),     textField("Text2a", "1", 160, 46, 36, 24),
        textField("Text2b", "1", 200, 46, 36, 24),            textField("Text2c", "2016", 240, 46, 70, 24),
        label("steplabel", "step in days:", 12, 82, 140, 22), textField("step", "1", 160, 80, 76, 24),
        button("cmdOK", "GO!", 60, 122, 100, 32),              button("cmdQuit", "Cancel", 170, 122, 100, 32),
    };
    return form;
}

}  // namespace

std::optional<DateRange> dateRangeDialog(Program& p) {
    Form form = dateRangeForm();
    std::optional<DateRange> range;
    p.ui.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") return true;
        if (control != "cmdOK") return false;
        auto first = dayNumberOf(f, "Text1a", "Text1b", "Text1c");
        auto last = dayNumberOf(f, "Text2a", "Text2b", "Text2c");
        auto step = parseNumber(f.find("step")->text);
        if (!first || !last || !step) {
            std::string pad(22, ' ');
            p.ui.messageBox(" your input is wrong!|  please try again...", pad + "retry" + pad, 1);
            return false;
        }
        range = DateRange{*first, *last, *step};
        return true;
    });
    return range;
}

}  // namespace orvel
