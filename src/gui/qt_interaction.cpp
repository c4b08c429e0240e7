#include "gui/qt_interaction.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QUrl>

#include "gui/painter/drawing_painter.h"
#include "gui/form_dialog.h"
#include "gui/main_window.h"
#include "io/text.h"

namespace orvel {

namespace {

QString qtext(const std::string& s) { return QString::fromStdString(s); }

QFont printFont(const std::string& family, int pointSize, bool bold) {
    QFont font(family == "fixedsys" ? QString("DejaVu Sans Mono") : qtext(family));
    if (family == "fixedsys") font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// A popup menu at the mouse pointer: the 1-based entry chosen, 0 when it was dismissed.
int popupAtPointer(const std::string& entries) {
    QMenu popup;
    auto items = splitBar(entries);
    for (std::size_t i = 0; i < items.size(); ++i) popup.addAction(qtext(items[i]))->setData(static_cast<int>(i) + 1);
    QAction* chosen = popup.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

// Runs a local event loop until `done` holds.
void waitUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

// Keys of the list view: Enter picks the current row; Esc, the space bar and a right click cancel.
class ListKeyFilter : public QObject {
public:
    explicit ListKeyFilter(std::function<void(bool picked)> act) : act_(std::move(act)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                act_(true);
                return true;
            }
            if (key == Qt::Key_Escape || key == Qt::Key_Space) {
                act_(false);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            act_(false);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> act_;
};

QtInteraction::QtInteraction() : window_(std::make_unique<MainWindow>()) {
    QObject::connect(window_.get(), &MainWindow::menuChosen, [this](int entry) {
        if (waiting_ == Waiting::Event) pendingEvent_ = UiEvent{UiEvent::Kind::Menu, entry, 0};
    });
    QObject::connect(window_.get(), &MainWindow::keyDown, [this](int scanCode, QString text) {
        if (waiting_ == Waiting::Event && scanCode != 0) {
            pendingEvent_ = UiEvent{UiEvent::Kind::Key, 0, scanCode};
        } else if (waiting_ == Waiting::Report || waiting_ == Waiting::Drawing) {
            char c = scanCode == scan::esc ? 27 : scanCode == 0x1C ? 13 : text.isEmpty() ? 0 : text[0].toUpper().toLatin1();
            if (c != 0 && waiting_ == Waiting::Report) pendingReport_ = ReportInput{ReportInput::Kind::Key, c, 0};
            if (c != 0 && waiting_ == Waiting::Drawing) pendingDrawing_ = DrawingInput{DrawingInput::Kind::Key, c};
        } else if (scanCode == 0x39 || scanCode == scan::esc) {
            stopFlag_ = true;
        }
    });
    QObject::connect(window_.get(), &MainWindow::closeRequested, [this] { closeRequested_ = true; });
    QObject::connect(window_.get(), &MainWindow::reportButtonClicked, [this](int which) {
        auto button = static_cast<ReportButton>(which);
        if (button == ReportButton::Stop) stopFlag_ = true;
        if (button == ReportButton::Legend && waiting_ == Waiting::Drawing) pendingDrawing_ = DrawingInput{DrawingInput::Kind::Legend};
        if (waiting_ != Waiting::Report) return;
        if (button == ReportButton::Continue) pendingReport_ = ReportInput{ReportInput::Kind::Key, 13, 0};
        if (button == ReportButton::Cancel) pendingReport_ = ReportInput{ReportInput::Kind::Key, 27, 0};
        if (button == ReportButton::Options) {
            if (int entry = popupAtPointer(popupEntries_); entry != 0)
                pendingReport_ = ReportInput{ReportInput::Kind::Popup, 0, entry};
        }
    });
    QObject::connect(window_->screen(), &ScreenWidget::rightClicked, [this] {
        if (waiting_ == Waiting::Report) window_->reportButton(static_cast<int>(ReportButton::Options))->click();
        else if (waiting_ == Waiting::List) listCancelled_ = true;
    });
    QObject::connect(window_->screen(), &ScreenWidget::clicked, [this](double x, double y, int button) {
        if (waiting_ == Waiting::Drawing) pendingDrawing_ = DrawingInput{DrawingInput::Kind::Click, 0, x, y, button};
    });
    QObject::connect(window_->screen(), &ScreenWidget::pointerMoved, [this](double x, double y) {
        // A move never takes the place of a key or click not yet taken; moves in a row keep the last.
        bool free = !pendingDrawing_ || pendingDrawing_->kind == DrawingInput::Kind::PointerMoved;
        if (waiting_ == Waiting::Drawing && free) pendingDrawing_ = DrawingInput{DrawingInput::Kind::PointerMoved, 0, x, y};
    });
    QObject::connect(window_->screen(), &ScreenWidget::resized, [this] {
        if (waiting_ == Waiting::Drawing) pendingDrawing_ = DrawingInput{DrawingInput::Kind::Resized};
    });
    QObject::connect(window_->list(), &QTreeWidget::itemActivated, [this](QTreeWidgetItem* item) {
        if (waiting_ == Waiting::List)
            pendingRow_ = item->data(0, Qt::UserRole).toInt();
        else if (activateRow_)
            activateRow_(item->data(0, Qt::UserRole).toInt());
    });
    listKeys_ = std::make_unique<ListKeyFilter>([this](bool picked) {
        if (waiting_ != Waiting::List) return;
        QTreeWidgetItem* item = window_->list()->currentItem();
        if (picked && item)
            pendingRow_ = item->data(0, Qt::UserRole).toInt();
        else if (!picked)
            listCancelled_ = true;
    });
    window_->list()->installEventFilter(listKeys_.get());
    window_->list()->viewport()->installEventFilter(listKeys_.get());
    window_->show();
}

QtInteraction::~QtInteraction() = default;

void QtInteraction::playScript(Script script, const std::string& pictureFile) {
    pictureFile_ = pictureFile;
    driver_.emplace(std::move(script));
    driver_->setRenderer(renderDrawingFile);
    driver_->setPromptHook([this](const Script& remaining) {
        settle();
        if (remaining.empty()) endWithScreenshot();
    });
}

void QtInteraction::settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QPixmap QtInteraction::windowPicture() {
    settle();
    QPixmap picture = window_->grab();
    if (openDialog_ && openDialog_->isVisible()) {
        QPixmap dialog = openDialog_->grab();
        QPainter painter(&picture);
        QPoint at((picture.width() - dialog.width()) / 2, (picture.height() - dialog.height()) / 2);
        painter.fillRect(QRect(at - QPoint(2, 2), dialog.size() + QSize(4, 4)), QColor(90, 90, 90));
        painter.drawPixmap(at, dialog);
    }
    return picture;
}

bool QtInteraction::saveScreenshot() { return windowPicture().save(qtext(pictureFile_), "PNG"); }

void QtInteraction::endWithScreenshot() { throw ScreenshotTaken{saveScreenshot()}; }


void QtInteraction::setWindowTitle(const std::string& title) { window_->setWindowTitle(qtext(title)); }

void QtInteraction::installMenu(const std::vector<std::string>& menuText) {
    menuText_ = menuText;
    entryStates_.assign(menuText.size() + 1, MenuItemState::Normal);
    window_->installMenu(menuText);
}

void QtInteraction::setMenuItemState(int entry, MenuItemState state) {
    if (entry >= 1 && entry < static_cast<int>(entryStates_.size())) entryStates_[static_cast<std::size_t>(entry)] = state;
    window_->setEntryState(entry, static_cast<int>(state));
}

UiEvent QtInteraction::waitEvent() {
    if (scripted())
        return driver_->nextEvent(menuText_, [this](int entry) { return entryStates_[static_cast<std::size_t>(entry)]; });
    waiting_ = Waiting::Event;
    pendingEvent_.reset();
    stopFlag_ = false;
    window_->setFocus();
    waitUntil([this] { return pendingEvent_.has_value() || closeRequested_; });
    waiting_ = Waiting::Nothing;
    if (closeRequested_) {
        closeRequested_ = false;
        return {UiEvent::Kind::Key, 0, scan::esc};
    }
    return *pendingEvent_;
}

int QtInteraction::messageBox(const std::string& text, const std::string& captions, int defaultButton,
                              const std::string& title) {
    MessageDialog dialog(text, captions, defaultButton, title, window_.get());
    QPointer<QDialog> previous = openDialog_;
    openDialog_ = &dialog;
    int result;
    if (scripted()) {
        dialog.show();
        result = driver_->messageBox(text, captions, defaultButton, title);
    } else {
        dialog.exec();
        result = dialog.chosen();
    }
    openDialog_ = previous;
    return result;
}

void QtInteraction::runForm(Form& form, const FormHandler& handler) {
    FormDialog dialog(form, handler, window_.get());
    QPointer<QDialog> previous = openDialog_;
    openDialog_ = &dialog;
    if (scripted()) {
        dialog.show();
        driver_->runForm(form, handler, [&dialog] { dialog.showForm(); });
    } else {
        dialog.exec();
    }
    openDialog_ = previous;
}

namespace {

void fillList(QTreeWidget* list, const ListView& view) {
    list->clear();
    list->setSortingEnabled(false);
    QStringList headers;
    for (const auto& c : view.columns) headers << qtext(c);
    list->setHeaderLabels(headers);
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        QStringList cells;
        for (const auto& c : view.rows[i]) cells << qtext(c);
        auto* item = new QTreeWidgetItem(list, cells);
        item->setData(0, Qt::UserRole, static_cast<int>(i));
    }
    list->setSortingEnabled(true);
    list->header()->resizeSections(QHeaderView::ResizeToContents);
    if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
}

}  // namespace

void QtInteraction::showList(const ListView& view, const std::function<void(int row)>& activate) {
    fillList(window_->list(), view);
    activateRow_ = activate;
    window_->list()->show();
    if (scripted()) driver_->clickList(view, activate);
}

void QtInteraction::hideList() {
    activateRow_ = nullptr;
    window_->list()->hide();
}

std::optional<int> QtInteraction::pickFromList(const ListView& view) {
    QTreeWidget* list = window_->list();
    fillList(list, view);
    activateRow_ = nullptr;
    list->show();
    list->setFocus();
    std::optional<int> result;
    if (scripted()) {
        result = driver_->pickFromList(view);
    } else {
        waiting_ = Waiting::List;
        pendingRow_.reset();
        listCancelled_ = false;
        waitUntil([this, list] {
            return pendingRow_.has_value() || listCancelled_ || closeRequested_ || !list->isVisible();
        });
        waiting_ = Waiting::Nothing;
        result = pendingRow_;
    }
    list->hide();
    return result;
}

void QtInteraction::setScreenMetrics(int lineHeight, int charWidth) { window_->screen()->setCellSize(lineHeight, charWidth); }

void QtInteraction::clearScreen() { window_->screen()->clear(); }

void QtInteraction::drawText(int x, int y, const std::string& text, Rgb colour, std::optional<Rgb> background) {
    QColor back = background ? QColor(background->r, background->g, background->b) : QColor();
    window_->screen()->drawText(x, y, decodeUtf8(text), QColor(colour.r, colour.g, colour.b), background ? &back : nullptr);
}

void QtInteraction::showTextBox(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != '\r') plain += c;
    window_->textBox()->setPlainText(qtext(plain));
    window_->textBox()->show();
}

void QtInteraction::hideTextBox() { window_->textBox()->hide(); }

void QtInteraction::showReportButton(ReportButton button, bool shown) {
    window_->reportButton(static_cast<int>(button))->setVisible(shown);
    if (button == ReportButton::Stop && shown) stopFlag_ = false;
}

void QtInteraction::setProgress(int minimum, int maximum, int value) {
    QProgressBar* bar = window_->progress();
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->show();
    QCoreApplication::processEvents();
}

void QtInteraction::hideProgress() { window_->progress()->hide(); }

bool QtInteraction::stopRequested() {
    QCoreApplication::processEvents();
    return stopFlag_;
}

ReportInput QtInteraction::waitReportInput(const std::string& popupEntries) {
    if (scripted()) return driver_->reportInput();
    popupEntries_ = popupEntries;
    waiting_ = Waiting::Report;
    pendingReport_.reset();
    window_->setFocus();
    waitUntil([this] { return pendingReport_.has_value() || closeRequested_; });
    waiting_ = Waiting::Nothing;
    if (!pendingReport_) return {ReportInput::Kind::Closed, 0, 0};
    return *pendingReport_;
}

std::optional<std::string> QtInteraction::askReportText(const std::string& prompt) {
    if (scripted()) return driver_->reportText(prompt);
    QInputDialog dialog(window_.get());
    dialog.setWindowTitle("Orvel");
    dialog.setLabelText(qtext(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    QPointer<QDialog> previous = openDialog_;
    openDialog_ = &dialog;
    bool accepted = dialog.exec() == QDialog::Accepted;
    openDialog_ = previous;
    if (!accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

DrawingInput QtInteraction::showDrawing(const Drawing& drawing) {
    window_->screen()->showDrawing(drawing);
    if (scripted()) return driver_->drawingInput(drawing);
    waiting_ = Waiting::Drawing;
    pendingDrawing_.reset();
    window_->setFocus();
    waitUntil([this] { return pendingDrawing_.has_value() || closeRequested_; });
    waiting_ = Waiting::Nothing;
    if (!pendingDrawing_) return {DrawingInput::Kind::Closed};
    return *pendingDrawing_;
}

DrawingSize QtInteraction::drawingSize() const {
    QSize size = window_->screen()->size();
    return {size.width(), size.height()};
}

int QtInteraction::popupMenu(const std::string& entries) {
    if (scripted()) {
        driver_->record("popup \"" + entries + "\"");
        return 0;
    }
    return popupAtPointer(entries);
}

bool QtInteraction::saveDrawing(const Drawing& drawing, const std::string& fileName) {
    return !renderDrawingFile(drawing, fileName).has_value();
}

bool QtInteraction::printDrawing(const Drawing& drawing) {
    if (!printer_) return false;
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    // The drawing at the size it has on the screen (96 pixels to the inch).
    constexpr double screenResolution = 96;
    double scale = printer_->resolution() / screenResolution;
    painter.scale(scale, scale);
    paintDrawing(painter, drawing);
    return painter.end();
}

int QtInteraction::screenHeight() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() + 50 : 768;
}

void QtInteraction::setWindowHeight(int pixels) {
    window_->resize(800, pixels);
    window_->layOut();
}

bool QtInteraction::setClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    std::string plain;
    for (char c : text)
        if (c != '\r') plain += c;
    clipboard->setText(qtext(plain));
    return true;
}

void QtInteraction::copyWindowPicture() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setPixmap(window_->grab());
}

bool QtInteraction::saveWindowPicture(const std::string& fileName) {
    return window_->grab().save(qtext(fileName), "BMP");
}

std::optional<std::string> QtInteraction::chooseSaveFile(const std::string& pattern, const std::string& proposed) {
    if (scripted()) return driver_->saveFile(pattern, proposed);
    QString name = QFileDialog::getSaveFileName(window_.get(), QString(), qtext(proposed), qtext(pattern));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

bool QtInteraction::choosePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (scripted()) {
        auto file = driver_->printerFile();
        if (!file) return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(qtext(*file));
    } else {
        QPrintDialog dialog(printer.get(), window_.get());
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    printer_ = std::move(printer);
    return true;
}

void QtInteraction::printText(int column, const std::string& text, const std::string& font, int pointSize, bool bold) {
    if (!printer_) return;
    if (!printPainter_) {
        printPainter_ = std::make_unique<QPainter>();
        if (!printPainter_->begin(printer_.get())) {
            printPainter_.reset();
            return;
        }
        printY_ = 0;
    }
    QFont f = printFont(font, pointSize, bold);
    printPainter_->setFont(f);
    QFontMetrics metrics(f, printer_.get());
    QFontMetrics cells(printFont("fixedsys", 9, false), printer_.get());
    printLineHeight_ = std::max(printLineHeight_, metrics.lineSpacing());
    if (printY_ + printLineHeight_ > printer_->pageLayout().paintRectPixels(printer_->resolution()).height()) {
        printer_->newPage();
        printY_ = 0;
    }
    printPainter_->drawText(column * cells.horizontalAdvance(' '), printY_ + metrics.ascent(), qtext(text));
}

void QtInteraction::printNewLine() {
    if (!printPainter_) return;
    if (printLineHeight_ == 0) printLineHeight_ = QFontMetrics(printFont("fixedsys", 9, false), printer_.get()).lineSpacing();
    printY_ += printLineHeight_;
    printLineHeight_ = 0;
}

void QtInteraction::endPrintJob() {
    if (printPainter_) {
        printPainter_->end();
        printPainter_.reset();
    }
}

bool QtInteraction::openDocument(const std::string& pathOrUrl, bool textFile) {
    if (textFile) {
        for (const char* variable : {"VISUAL", "EDITOR"}) {
            QString editor = qEnvironmentVariable(variable);
            if (!editor.isEmpty() && QProcess::startDetached(editor, {qtext(pathOrUrl)})) return true;
        }
    }
    QUrl url = pathOrUrl.find("://") != std::string::npos || pathOrUrl.rfind("mailto:", 0) == 0
                   ? QUrl(qtext(pathOrUrl))
                   : QUrl::fromLocalFile(qtext(pathOrUrl));
    if (QStandardPaths::findExecutable("xdg-open").isEmpty() && !QDesktopServices::openUrl(url)) return false;
    return QProcess::startDetached("xdg-open", {url.toString()}) || QDesktopServices::openUrl(url);
}

}  // namespace orvel
