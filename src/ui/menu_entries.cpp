#include "ui/menu_entries.h"

#include "io/csv.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr int firstItemIndex = 10;  // the menu indices below are the titles

}  // namespace

std::vector<int> menuItemNumbers(const std::vector<std::string>& menuText) {
    std::vector<int> titles;
    std::vector<int> items;
    bool atTitle = true;
    for (std::size_t i = 0; i < menuText.size(); ++i) {
        int entry = static_cast<int>(i) + 1;
        const std::string& text = menuText[i];
        if (text.empty()) {
            atTitle = true;
        } else if (atTitle) {
            titles.push_back(entry);
            atTitle = false;
        } else if (text != "-") {
            items.push_back(entry);
        }
    }
    std::vector<int> numbers(1, 0);
    numbers.insert(numbers.end(), titles.begin(), titles.end());
    numbers.insert(numbers.end(), items.begin(), items.end());
    return numbers;
}

int menuEntryOfName(const std::vector<std::string>& menuText, const std::string& name) {
    std::vector<int> numbers = menuItemNumbers(menuText);
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
        std::optional<int> index = parseWholeNumber(name, firstItemIndex, static_cast<int>(numbers.size()) - 1);
        return index ? numbers[static_cast<std::size_t>(*index)] : 0;
    }
    for (std::size_t i = 10; i < numbers.size(); ++i) {
        int entry = numbers[i];
        if (trimmed(menuText[static_cast<std::size_t>(entry - 1)]) == trimmed(name)) return entry;
    }
    return 0;
}

}  // namespace orvel
