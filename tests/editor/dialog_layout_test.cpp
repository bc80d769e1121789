// Every dialog fits its texts: nothing clipped, nothing outside the window, at
// least the designed size, in every language and also with texts twice as
// long as the English ones.  With TAMLOR_DIALOG_SHOTS set to a folder, each
// dialog is also saved there as a PNG to be looked at (scripts/dialog-shots).

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

#include "animation/frame_map.h"
#include "editor/dialogs/about_dlg.h"
#include "editor/dialogs/dialog_units.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/dialogs/keyframe_slider.h"
#include "editor/dialogs/render_dlg.h"
#include "editor/dialogs/shape_dialogs.h"
#include "editor/language.h"

namespace {

// Stands in for a long translation: every text twice over.
class DoublingTranslator : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return text.isEmpty() ? QString() : text + " " + text.trimmed();
    }
    bool isEmpty() const override { return false; }
};

struct Subject {
    const char* name;
    int width, height;  // designed size in dialog units
    std::function<std::unique_ptr<QWidget>()> make;
};

const FRAME_MAP& sample_frames() {
    static FRAME_MAP frames = [] {
        FRAME_MAP f;
        f.last_frame = 300;
        return f;
    }();
    return frames;
}

std::vector<Subject> subjects() {
    return {
        {"AddDial", 135, 47, [] { return std::make_unique<AddDial>(); }},
        {"CDelDlg", 132, 47, [] { return std::make_unique<CDelDlg>(); }},
        {"MoveDlg", 173, 47, [] { return std::make_unique<MoveDlg>(); }},
        {"TrblDlg", 300, 45, [] { return std::make_unique<TrblDlg>(); }},
        {"AddShpDlg", 227, 47,
         [] {
             auto d = std::make_unique<AddShpDlg>();
             d->names = {"arrow", "curved_arrow_with_a_long_name", "front"};
             return d;
         }},
        {"DelShpDlg", 190, 45, [] { return std::make_unique<DelShpDlg>(); }},
        {"WidthDlg", 150, 45, [] { return std::make_unique<WidthDlg>(32); }},
        {"AlphaDlg", 110, 47, [] { return std::make_unique<AlphaDlg>(0.25); }},
        {"RenderDlg", 208, 95,
         [] {
             auto d = std::make_unique<RenderDlg>(sample_frames());
             d->path = "/home/author/briefings/mission1";
             d->part1 = 100;
             d->part2 = 200;
             return d;
         }},
        {"CAboutDlg", 235, 77, [] { return std::make_unique<CAboutDlg>(); }},
        {"EditDlg", 335, 55, [] { return std::make_unique<EditDlg>(); }},
    };
}

// Names every text-bearing control of the window that is smaller than its
// text needs or reaches outside the window.
QStringList misfits(QWidget& window) {
    QStringList found;
    const QRect inside = window.rect();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QGroupBox*>(w))
            continue;
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QSize need = w->minimumSizeHint();
        if (w->width() < need.width() || w->height() < need.height() || !inside.contains(at))
            found << QString("%1 \"%2\" %3x%4 needs %5x%6")
                         .arg(w->metaObject()->className(), w->property("text").toString())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(need.width())
                         .arg(need.height());
    }
    return found;
}

// Names every box for frame numbers (those that take digits only) that shows
// fewer than five digits at once.
QStringList narrow_number_boxes(QWidget& window) {
    QStringList found;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->validator()) continue;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int room =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
        const int need = box->fontMetrics().horizontalAdvance("65535");
        if (room < need) found << QString("%1 px for %2 px").arg(room).arg(need);
    }
    return found;
}

void save_shot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("TAMLOR_DIALOG_SHOTS");
    if (folder.isEmpty()) return;
    QVERIFY(widget.grab().save(QDir(folder).filePath(name + ".png")));
}

}  // namespace

class DialogLayoutTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void dialogs_fit_their_texts_data();
    void dialogs_fit_their_texts();
    void slider_has_room_for_ticks();
};

void DialogLayoutTest::dialogs_fit_their_texts_data() {
    QTest::addColumn<QString>("language");  // "long": twice the English texts
    QTest::newRow("English") << "en";
    QTest::newRow("twice as long") << "long";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Russian") << "ru";
}

void DialogLayoutTest::dialogs_fit_their_texts() {
    QFETCH(QString, language);
    DoublingTranslator doubling;
    if (language == "long") {
        QCoreApplication::installTranslator(&doubling);
    } else {
        QVERIFY(install_language(language));
    }
    for (const Subject& subject : subjects()) {
        std::unique_ptr<QWidget> dialog = subject.make();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const DialogUnits units(dialog->font());
        QVERIFY2(dialog->width() >= units.x(subject.width) &&
                     dialog->height() >= units.y(subject.height),
                 subject.name);
        const QStringList wrong = misfits(*dialog) + narrow_number_boxes(*dialog);
        QVERIFY2(wrong.isEmpty(), qPrintable(subject.name + QString(": ") + wrong.join("; ")));
        save_shot(*dialog, QString(subject.name) + (language == "en" ? "" : "-" + language));
    }
    QCoreApplication::removeTranslator(&doubling);
    install_language("en");
}

// At the keyframe editor's 335 x 20 units the ticks above and below the thumb
// stay inside the slider.
void DialogLayoutTest::slider_has_room_for_ticks() {
    KeyframeSlider slider;
    const DialogUnits units(slider.font());
    slider.resize(units.x(335), units.y(20));
    slider.setRange(0, 120);
    slider.set_ticks({10, 15, 60, 90, 120});
    slider.setValue(60);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const QImage picture = slider.grab().toImage();
    const int x = slider.x_of(90);
    int dark_rows = 0;
    for (int y = 0; y < picture.height(); ++y) dark_rows += qGray(picture.pixel(x, y)) < 100;
    QCOMPARE(dark_rows, 8);  // two ticks of four pixels
    save_shot(slider, "KeyframeSlider");
}

QTEST_MAIN(DialogLayoutTest)
#include "dialog_layout_test.moc"
