#include "cli/scripted_interaction.h"

#include <fstream>

#include "io/text.h"

namespace orvel {

ScriptedInteraction::ScriptedInteraction(Script script, std::ostream& out, bool traceToOut,
                                         ScriptDriver::DrawingRenderer renderer)
    : driver_(std::move(script)), renderer_(std::move(renderer)), out_(out) {
    driver_.setRenderer(renderer_);
    driver_.setTraceSink([this, traceToOut](const std::string& line) {
        flushScreen();
        if (traceToOut) out_ << "? " << line << '\n';
    });
}

MenuItemState ScriptedInteraction::itemState(int entry) const {
    auto it = itemStates_.find(entry);
    return it == itemStates_.end() ? MenuItemState::Normal : it->second;
}

void ScriptedInteraction::setWindowTitle(const std::string& title) { windowTitle_ = title; }

void ScriptedInteraction::installMenu(const std::vector<std::string>& menuText) {
    menuText_ = menuText;
}

void ScriptedInteraction::setMenuItemState(int entry, MenuItemState state) { itemStates_[entry] = state; }

UiEvent ScriptedInteraction::waitEvent() {
    flushScreen();
    return driver_.nextEvent(menuText_, [this](int entry) { return itemState(entry); });
}

int ScriptedInteraction::messageBox(const std::string& text, const std::string& captions, int defaultButton,
                                    const std::string& title) {
    return driver_.messageBox(text, captions, defaultButton, title);
}

void ScriptedInteraction::runForm(Form& form, const FormHandler& handler) { driver_.runForm(form, handler); }

std::optional<int> ScriptedInteraction::pickFromList(const ListView& view) { return driver_.pickFromList(view); }

void ScriptedInteraction::showList(const ListView& view, const std::function<void(int row)>& activate) {
    flushScreen();
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
        out_ << text << '\n';
    };
    line(view.columns);
    for (const auto& row : view.rows) line(row);
    driver_.clickList(view, activate);
}

void ScriptedInteraction::setScreenMetrics(int lineHeight, int charWidth) {
    lineHeight_ = lineHeight;
    charWidth_ = charWidth;
}

void ScriptedInteraction::clearScreen() {
    flushScreen();
    rows_.clear();
    printedRows_ = 0;
}

void ScriptedInteraction::drawText(int x, int y, const std::string& text, Rgb, std::optional<Rgb>) {
    int row = y / lineHeight_;
    if (row < printedRows_) return;
    auto column = static_cast<std::size_t>(std::max(0, x / charWidth_));
    std::u32string wide = decodeUtf8(text);
    std::u32string& r = rows_[row];
    if (r.size() < column + wide.size()) r.resize(column + wide.size(), U' ');
    r.replace(column, wide.size(), wide);
}

void ScriptedInteraction::flushScreen() {
    if (rows_.empty()) return;
    int last = rows_.rbegin()->first;
    for (int row = printedRows_; row <= last; ++row) {
        auto it = rows_.find(row);
        out_ << (it == rows_.end() ? std::string() : rightTrimmed(it->second)) << '\n';
    }
    printedRows_ = last + 1;
    rows_.clear();
}

void ScriptedInteraction::showTextBox(const std::string& text) {
    flushScreen();
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            out_ << rightTrimmed(decodeUtf8(line)) << '\n';
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) out_ << rightTrimmed(decodeUtf8(line)) << '\n';
}

void ScriptedInteraction::showReportButton(ReportButton button, bool shown) {
    // The glyph legend's button is offered with some drawings only: the trace shows when.
    if (button == ReportButton::Legend && shown) driver_.record("legend button");
}

bool ScriptedInteraction::stopRequested() { return driver_.stopRequested(); }

ReportInput ScriptedInteraction::waitReportInput(const std::string&) { return driver_.reportInput(); }

std::optional<std::string> ScriptedInteraction::askReportText(const std::string& prompt) {
    return driver_.reportText(prompt);
}

DrawingInput ScriptedInteraction::showDrawing(const Drawing& drawing) {
    flushScreen();
    drawings_.push_back(drawing);
    return driver_.drawingInput(drawing);
}

int ScriptedInteraction::popupMenu(const std::string& entries) {
    driver_.record("popup \"" + entries + "\"");
    return 0;
}

bool ScriptedInteraction::saveDrawing(const Drawing& drawing, const std::string& fileName) {
    driver_.record("save drawing \"" + fileName + "\"");
    return renderer_ && !renderer_(drawing, fileName);
}

bool ScriptedInteraction::printDrawing(const Drawing& drawing) {
    if (printFile_.empty()) return false;
    driver_.record("print drawing");
    return renderer_ && !renderer_(drawing, printFile_);
}

bool ScriptedInteraction::setClipboardText(const std::string& text) {
    clipboard_ = text;
    return true;
}

void ScriptedInteraction::copyWindowPicture() { driver_.record("copy picture"); }

bool ScriptedInteraction::saveWindowPicture(const std::string& fileName) {
    driver_.record("save picture \"" + fileName + "\"");
    return false;
}

std::optional<std::string> ScriptedInteraction::chooseSaveFile(const std::string& pattern, const std::string& proposed) {
    return driver_.saveFile(pattern, proposed);
}

bool ScriptedInteraction::choosePrinter() {
    auto file = driver_.printerFile();
    if (!file) return false;
    printFile_ = *file;
    return true;
}

void ScriptedInteraction::printText(int column, const std::string& text, const std::string&, int, bool) {
    std::u32string wide = decodeUtf8(text);
    auto position = static_cast<std::size_t>(std::max(0, column));
    if (printLine_.size() < position + wide.size()) printLine_.resize(position + wide.size(), U' ');
    printLine_.replace(position, wide.size(), wide);
}

void ScriptedInteraction::printNewLine() {
    if (printFile_.empty()) return;
    std::ofstream file(printFile_, std::ios::app);
    file << rightTrimmed(printLine_) << '\n';
    printLine_.clear();
}

void ScriptedInteraction::endPrintJob() {
    if (!printLine_.empty()) printNewLine();
}

bool ScriptedInteraction::openDocument(const std::string& pathOrUrl, bool) {
    driver_.record("open \"" + pathOrUrl + "\"");
    return true;
}

}  // namespace orvel
