#pragma once
// The main window: the menu bar, the dark text screen and the report window's controls.
#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "ui/drawing.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace orvel {

// The text screen: characters drawn into fixed cells on a picture that the widget shows.
class ScreenWidget : public QWidget {
    Q_OBJECT
public:
    explicit ScreenWidget(QWidget* parent);
    void setCellSize(int height, int width);
    void clear();
    void drawText(int x, int y, const std::u32string& text, QColor colour, const QColor* background);
    // Paints a drawing over the screen from its top left corner.
    void showDrawing(const Drawing& drawing);
    const QImage& picture() const { return picture_; }

signals:
    void rightClicked();
    void clicked(double x, double y, int button);  // button 1 left, 2 right
    void pointerMoved(double x, double y);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QFont font_;
    int cellHeight_ = 18, cellWidth_ = 10;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    void installMenu(const std::vector<std::string>& menuText);
    void setEntryState(int entry, int state);  // a MenuItemState value
    void layOut();

    ScreenWidget* screen() const { return screen_; }
    QTreeWidget* list() const { return list_; }
    QPlainTextEdit* textBox() const { return textBox_; }
    QProgressBar* progress() const { return progress_; }
    QPushButton* reportButton(int which) const { return buttons_[static_cast<std::size_t>(which)]; }

signals:
    void menuChosen(int entry);  // 0-based entry number
    void keyDown(int scanCode, QString text);
    void closeRequested();
    void reportButtonClicked(int which);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenWidget* screen_;
    QTreeWidget* list_;
    QPlainTextEdit* textBox_;
    QProgressBar* progress_;
    std::array<QPushButton*, 6> buttons_{};
    std::vector<QAction*> entryActions_;  // per menu entry (1-based at [entry]); null for separators
    std::vector<QMenu*> titleMenus_;
};

// The scan code of a Qt key, as the keyboard commands name them; 0 for keys without one.
int scanCodeOfQtKey(int key, const QString& text);

}  // namespace orvel
