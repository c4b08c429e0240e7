#include "gui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "gui/painter/drawing_painter.h"
#include "report/channel.h"
#include "ui/interaction.h"

namespace orvel {

namespace {

QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

const char* const reportButtonCaptions[] = {"output sent to file", "cancel", "continue", "right-click",
                                            "space = STOP", "legend"};

QFont screenFont(int cellHeight) {
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(cellHeight >= 18 ? 16 : 11);
    return font;
}

}  // namespace

ScreenWidget::ScreenWidget(QWidget* parent) : QWidget(parent), font_(screenFont(18)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);  // the pointer's moves over a drawing, without a button held
}

void ScreenWidget::setCellSize(int height, int width) {
    cellHeight_ = height;
    cellWidth_ = width;
    font_ = screenFont(height);
}

void ScreenWidget::clear() {
    picture_.fill(qcolor(screenBackground));
    update();
}

void ScreenWidget::drawText(int x, int y, const std::u32string& text, QColor colour, const QColor* background) {
    QPainter painter(&picture_);
    painter.setFont(font_);
    if (background)
        painter.fillRect(x, y, static_cast<int>(text.size()) * cellWidth_, cellHeight_, *background);
    painter.setPen(colour);
    QFontMetrics metrics(font_);
    int baseline = y + (cellHeight_ + metrics.ascent() - metrics.descent()) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U' ') continue;
        char32_t c = text[i];
        painter.drawText(x + static_cast<int>(i) * cellWidth_, baseline, QString::fromUcs4(&c, 1));
    }
    update();
}

void ScreenWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void ScreenWidget::resizeEvent(QResizeEvent*) {
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(qcolor(screenBackground));
    if (!picture_.isNull()) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, picture_);
    }
    picture_ = picture;
    emit resized();
}

void ScreenWidget::showDrawing(const Drawing& drawing) {
    QPainter painter(&picture_);
    paintDrawing(painter, drawing);
    update();
}

void ScreenWidget::mousePressEvent(QMouseEvent* event) {
    QPointF at = event->position();
    if (event->button() == Qt::RightButton) {
        emit rightClicked();
        emit clicked(at.x(), at.y(), 2);
    } else if (event->button() == Qt::LeftButton) {
        emit clicked(at.x(), at.y(), 1);
    }
}

void ScreenWidget::mouseMoveEvent(QMouseEvent* event) {
    QPointF at = event->position();
    emit pointerMoved(at.x(), at.y());
}

MainWindow::MainWindow() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    central->installEventFilter(this);
    screen_ = new ScreenWidget(central);
    list_ = new QTreeWidget(central);
    list_->setRootIsDecorated(false);
    list_->setSortingEnabled(true);
    list_->hide();
    textBox_ = new QPlainTextEdit(central);
    textBox_->setReadOnly(true);
    textBox_->setFont(screenFont(18));
    textBox_->setStyleSheet("background: rgb(0,20,20); color: rgb(220,220,220);");
    textBox_->hide();
    progress_ = new QProgressBar(central);
    progress_->hide();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QPushButton(reportButtonCaptions[i], central);
        buttons_[i]->setFocusPolicy(Qt::NoFocus);
        buttons_[i]->hide();
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { emit reportButtonClicked(static_cast<int>(i)); });
    }
    resize(800, 600);
    setFocusPolicy(Qt::StrongFocus);
}

void MainWindow::installMenu(const std::vector<std::string>& menuText) {
    menuBar()->clear();
    entryActions_.assign(menuText.size() + 1, nullptr);
    titleMenus_.clear();
    QMenu* current = nullptr;
    for (std::size_t i = 0; i < menuText.size(); ++i) {
        int entry = static_cast<int>(i) + 1;
        QString text = QString::fromStdString(menuText[i]);
        if (menuText[i].empty()) {
            current = nullptr;
        } else if (!current) {
            current = menuBar()->addMenu(text);
            titleMenus_.push_back(current);
            entryActions_[static_cast<std::size_t>(entry)] = current->menuAction();
        } else if (menuText[i] == "-") {
            current->addSeparator();
        } else {
            QAction* action = current->addAction(text);
            entryActions_[static_cast<std::size_t>(entry)] = action;
            connect(action, &QAction::triggered, this, [this, entry] { emit menuChosen(entry - 1); });
        }
    }
}

void MainWindow::setEntryState(int entry, int state) {
    if (entry < 1 || entry >= static_cast<int>(entryActions_.size())) return;
    QAction* action = entryActions_[static_cast<std::size_t>(entry)];
    if (!action) return;
    auto s = static_cast<MenuItemState>(state);
    action->setEnabled(s == MenuItemState::Normal || s == MenuItemState::Checked);
    action->setCheckable(s == MenuItemState::Checked);
    action->setChecked(s == MenuItemState::Checked);
}

void MainWindow::layOut() {
    QWidget* central = centralWidget();
    int w = central->width();
    int h = central->height();
    screen_->setGeometry(0, 0, w, h);
    list_->setGeometry(8, 8, w - 16, h - 55);
    textBox_->setGeometry(8, 8, w - 16, h - 60);
    progress_->setGeometry(8, h - 44, w - 16, 16);
    int x = w - 8;
    for (int i : {2, 1, 3, 0, 4, 5}) {
        QPushButton* b = buttons_[static_cast<std::size_t>(i)];
        int bw = std::max(90, b->sizeHint().width());
        x -= bw + 6;
        b->setGeometry(x, h - 36, bw, 28);
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    int code = scanCodeOfQtKey(event->key(), event->text());
    if (code != 0 || !event->text().isEmpty()) emit keyDown(code, event->text());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The report controls follow the size of the area below the menu bar.
    if (watched == centralWidget() && event->type() == QEvent::Resize) layOut();
    return QMainWindow::eventFilter(watched, event);
}

int scanCodeOfQtKey(int key, const QString& text) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F9) return scan::f1 + (key - Qt::Key_F1);
    if (key == Qt::Key_Escape) return scan::esc;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 0x1C;
    if (key == Qt::Key_Space) return 0x39;
    if (text.size() == 1 && text[0].isLetter()) return 0x100 + text[0].toUpper().unicode();
    return 0;
}

}  // namespace orvel
