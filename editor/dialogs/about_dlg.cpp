/*
 * Builds the Help > About dialog entirely in its constructor. It holds a top row with the
 * application icon, three lines of program text and the default OK button, then a sunken rule and
 * two centred help lines. When a template path is given, a selectable, wrapped line shows it with
 * the platform's path separators. Every size comes from DialogUnits of the dialog's font, so the
 * layout scales with the desktop font.
 */
#include "editor/dialogs/about_dlg.h"

#include <QBoxLayout>
#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/dialog_units.h"

namespace {

constexpr int kIconSize = 32;  // the size of a large application icon

const char kAppIcon[] = ":/icons/app.png";

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const QString& template_path) : QDialog(parent) {
    setWindowTitle(tr("       About the program"));
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);

    auto* top = new QHBoxLayout;
    top->setSpacing(units.x(7));
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(kAppIcon).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(units.y(2));
    lines->addWidget(new QLabel(tr("Tamlor version: 2.0"), this));
    lines->addWidget(new QLabel(tr("Animated maps for mission briefings"), this));
    lines->addWidget(new QLabel(tr("Copyright © the Tamlor authors"), this));
    top->addLayout(lines, 1);
    auto* ok = push_button(tr("OK"), units, this, 40);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    top->addWidget(ok, 0, Qt::AlignTop);
    outer->addLayout(top);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
    for (const QString& text : {tr("Documentation: README.md in the Tamlor sources"),
                                tr("Support: the Tamlor issue tracker")}) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignHCenter);
        outer->addWidget(label);
    }
    // The default empty path leaves the template line out. Word wrap lets a long path break over
    // several lines instead of widening the dialog through the layout's size hint.
    if (!template_path.isEmpty()) {
        auto* label =
            new QLabel(tr("Template set: %1").arg(QDir::toNativeSeparators(template_path)), this);
        label->setAlignment(Qt::AlignHCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
        outer->addWidget(label);
    }
    // Sets the size to at least 235 x 77 units, larger if the layout or caption needs it; the
    // dialog cannot be resized afterwards.
    fix_dialog_size(*this, units, 235, 77);
}
