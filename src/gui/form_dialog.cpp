#include "gui/form_dialog.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <map>

namespace orvel {

namespace {

QString qtext(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FormDialog::FormDialog(Form& form, const FormHandler& handler, QWidget* parent)
    : QDialog(parent), form_(form), handler_(handler) {
    setModal(true);
    if (form.caption.empty()) setWindowFlags(windowFlags() | Qt::CustomizeWindowHint);
    setFixedSize(form.width, form.height);
    if (!form.font.empty()) {
        QFont f(qtext(form.font));
        f.setStyleHint(QFont::TypeWriter);
        if (form.fontSize > 0) f.setPointSize(form.fontSize);
        setFont(f);
    }
    std::map<std::string, QButtonGroup*> radioGroups;
    for (const auto& c : form.controls) {
        QWidget* w = nullptr;
        const std::string name = c.name;
        switch (c.kind) {
            case FormControl::Kind::Label: {
                auto* l = new QLabel(qtext(c.caption), this);
                l->setWordWrap(true);
                w = l;
                break;
            }
            case FormControl::Kind::TextField: {
                auto* edit = new QLineEdit(this);
                if (form.overtype) edit->installEventFilter(this);
                w = edit;
                break;
            }
            case FormControl::Kind::CheckBox: {
                auto* box = new QCheckBox(qtext(c.caption), this);
                connect(box, &QCheckBox::toggled, this, [this, name] { send(name, FormEvent::Toggle); });
                w = box;
                break;
            }
            case FormControl::Kind::RadioButton: {
                auto* radio = new QRadioButton(qtext(c.caption), this);
                QButtonGroup*& group = radioGroups[c.group];
                if (!group) group = new QButtonGroup(this);
                group->addButton(radio);
                connect(radio, &QRadioButton::toggled, this, [this, name](bool on) {
                    if (on) send(name, FormEvent::Toggle);
                });
                w = radio;
                break;
            }
            case FormControl::Kind::Button: {
                auto* b = new QPushButton(qtext(c.caption), this);
                b->setAutoDefault(false);
                if (c.name == form.okButton) b->setDefault(true);
                connect(b, &QPushButton::clicked, this, [this, name] { send(name, FormEvent::Click); });
                w = b;
                break;
            }
            case FormControl::Kind::ToggleButton: {
                auto* b = new QPushButton(qtext(c.caption), this);
                b->setCheckable(true);
                b->setAutoDefault(false);
                connect(b, &QPushButton::toggled, this, [this, name] { send(name, FormEvent::Toggle); });
                w = b;
                break;
            }
            case FormControl::Kind::Calendar:
                w = new QCalendarWidget(this);
                break;
        }
        w->setObjectName(qtext(c.name));
        if (!c.toolTip.empty()) w->setToolTip(qtext(c.toolTip));
        w->setGeometry(c.x, c.y, c.width, c.height);
        widgets_[c.name] = w;
    }
    showForm();
    if (!form.focus.empty() && widgets_.count(form.focus)) {
        QWidget* w = widgets_[form.focus];
        w->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setCursorPosition(0);
    }
}

void FormDialog::showForm() {
    updating_ = true;
    setWindowTitle(qtext(form_.caption));
    for (const auto& c : form_.controls) {
        QWidget* w = widgets_[c.name];
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        if (c.colour) w->setStyleSheet(QString("color: rgb(%1,%2,%3);").arg(c.colour->r).arg(c.colour->g).arg(c.colour->b));
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text() != qtext(c.text)) {
                edit->setText(qtext(c.text));
                edit->setCursorPosition(0);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->setText(qtext(c.caption));
            if (button->isCheckable()) button->setChecked(c.checked);
        } else if (auto* text = qobject_cast<QLabel*>(w)) {
            text->setText(qtext(c.caption));
        }
    }
    updating_ = false;
}

void FormDialog::readForm() {
    for (auto& c : form_.controls) {
        QWidget* w = widgets_[c.name];
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            c.text = edit->text().toStdString();
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
            c.checked = button->isChecked();
    }
}

void FormDialog::send(const std::string& control, FormEvent event) {
    if (updating_ || finished_) return;
    readForm();
    finished_ = handler_(form_, control, event);
    if (finished_) {
        QDialog::accept();
        return;
    }
    showForm();
}

void FormDialog::reject() { send({}, FormEvent::Close); }

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    // Overtype editing: a typed character replaces the character under the caret.
    if (event->type() == QEvent::KeyPress) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (edit && !key->text().isEmpty() && key->text()[0].isPrint() && !edit->hasSelectedText() &&
            edit->cursorPosition() < edit->text().size())
            edit->setSelection(edit->cursorPosition(), 1);
    }
    return QDialog::eventFilter(watched, event);
}

MessageDialog::MessageDialog(const std::string& text, const std::string& captions, int defaultButton,
                             const std::string& title, QWidget* parent)
    : QDialog(parent), cancelButton_(cancelLikeButton(captions, defaultButton)) {
    setModal(true);
    setWindowTitle(title.empty() ? QString("ORVEL") : qtext(title));
    auto* layout = new QVBoxLayout(this);
    for (const auto& line : splitBar(text)) {
        auto* l = new QLabel(qtext(line), this);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    auto buttons = splitBar(captions);
    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* b = new QPushButton(qtext(buttons[i]), this);
        int number = static_cast<int>(i) + 1;
        b->setObjectName(QString("button%1").arg(number));
        b->setAutoDefault(number == defaultButton);
        b->setDefault(number == defaultButton);
        if (number == defaultButton) b->setFocus();
        connect(b, &QPushButton::clicked, this, [this, number] { choose(number); });
        row->addWidget(b);
    }
    layout->addLayout(row);
}

void MessageDialog::choose(int button) {
    chosen_ = button;
    QDialog::accept();
}

void MessageDialog::reject() { choose(cancelButton_); }

}  // namespace orvel
