// The small dialogs, driven as an author drives them: the test types into the
// boxes of the open modal dialog and presses its OK button.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "animation/frame_map.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/dialogs/render_dlg.h"
#include "editor/dialogs/shape_dialogs.h"
#include "modal_watch.h"

namespace {

// Finds OK by its default flag, not its text, so it works in any language.
QPushButton* default_button(QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault()) return button;
    return nullptr;
}

// What became of one press of OK.
struct Outcome {
    // -1 until exec() returns, then Accepted or Rejected.
    int result = -1;             // of exec()
    QString message;             // of the message box, if one came up
    // Set only when the dialog stayed open after OK. It is null if the focus is not on a line
    // edit.
    QLineEdit* focus = nullptr;  // the box the focus went back to, if refused
    bool selected = false;       // whether that box's whole text was selected
};

// Opens the dialog modally, lets fill type into it and presses OK once; a
// dialog that stays open is then cancelled.
Outcome press_ok(QDialog& dialog, const std::function<void()>& fill) {
    Outcome out;
    // Runs once the dialog is up, inside the event loop that exec() below starts.
    ModalWatch opened([&](QWidget&) {
        fill();
        {
            // Live only while OK is clicked. Any message box that comes up is answered with its
            // default button and its text is kept. Other windows are left alone.
            ModalWatch message([&](QWidget& box) {
                auto* message_box = qobject_cast<QMessageBox*>(&box);
                if (!message_box) return;
                out.message = message_box->text();
                message_box->defaultButton()->click();
            });
            // A refusal's message box runs modally inside this click. Leaving the scope ends the
            // inner watch before focus is read.
            default_button(dialog)->click();
        }
        // An accepted dialog has hidden itself, so there is nothing more to record.
        if (!dialog.isVisible()) return;
        out.focus = qobject_cast<QLineEdit*>(dialog.focusWidget());
        out.selected = out.focus && out.focus->selectedText() == out.focus->text();
        // Cancels a refused dialog so that exec() returns instead of blocking the test.
        dialog.reject();
    });
    // Blocks until the watch's step accepts or rejects the dialog.
    out.result = dialog.exec();
    return out;
}

// Checks a refusal: the dialog stayed open with the focus on the box and its
// text selected, after the given message (none for a silent refusal).
void expect_refused(const Outcome& out, QLineEdit* box, const QString& message) {
    // A refused OK ends as Rejected, because press_ok cancels the dialog that stayed open.
    QCOMPARE(out.result, int(QDialog::Rejected));
    QCOMPARE(out.message, message);
    QCOMPARE(out.focus, box);
    QVERIFY(out.selected);
}

// A dialog with one number box, as the table below drives it.
struct OneBox {
    // Owns the dialog. box and value point into it and are valid only while it lives.
    std::unique_ptr<QDialog> dialog;
    QLineEdit* box;
    // Reads the field the dialog stores on accept.
    std::function<double()> value;
};

// Presets are 7 for the frame dialogs, 3 for width and 0.5 for any other kind, which builds an
// AlphaDlg. A refused row expects its preset back.
OneBox make_one_box(const QString& kind) {
    if (kind == "AddDial" || kind == "CDelDlg") {
        // AddDial and CDelDlg are both handled through the FrameNumberDlg base.
        std::unique_ptr<FrameNumberDlg> d;
        if (kind == "AddDial")
            d = std::make_unique<AddDial>();
        else
            d = std::make_unique<CDelDlg>();
        d->number = 7;
        FrameNumberDlg* raw = d.get();
        QLineEdit* box = raw->number_box();
        // The lambda keeps the raw pointer, valid while the OneBox holds the dialog.
        return {std::move(d), box, [raw] { return double(raw->number); }};
    }
    if (kind == "WidthDlg") {
        auto d = std::make_unique<WidthDlg>(3);
        WidthDlg* raw = d.get();
        QLineEdit* box = raw->width_box();
        return {std::move(d), box, [raw] { return double(raw->width); }};
    }
    auto d = std::make_unique<AlphaDlg>(0.5);
    AlphaDlg* raw = d.get();
    QLineEdit* box = raw->alpha_box();
    return {std::move(d), box, [raw] { return raw->alpha; }};
}

// The refusal for frame boxes, whose top is 65535.
const QString kFrameRange = "Please enter an integer between 0 and 65535.";

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void one_number_boxes_data();
    void one_number_boxes();
    void boxes_show_their_presets();
    void move_checks_from_before_to();
    void shape_list_keeps_library_order();
    void render_checks_partitions_in_order_data();
    void render_checks_partitions_in_order();
    void render_remembers_its_entries();
    void render_browse_takes_the_folder();
};

// Rows give a kind, the text typed, the expected refusal message and the field after OK.
void DialogsTest::one_number_boxes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty when accepted
    QTest::addColumn<double>("value");     // the field after OK

    QTest::newRow("add 65535") << "AddDial"
                               << "65535"
                               << "" << 65535.0;
    QTest::newRow("add 0") << "AddDial"
                           << "0"
                           << "" << 0.0;
    // One past the top, so the range message.
    QTest::newRow("add 65536") << "AddDial"
                               << "65536" << kFrameRange << 7.0;
    QTest::newRow("add empty") << "AddDial"
                               << ""
                               << "Please enter an integer." << 7.0;
    // Too large to read as an integer at all, so the plain message rather than the range one.
    QTest::newRow("add huge") << "AddDial"
                              << "99999999999999999999"
                              << "Please enter an integer." << 7.0;
    QTest::newRow("delete 65536") << "CDelDlg"
                                  << "65536" << kFrameRange << 7.0;
    QTest::newRow("delete 15") << "CDelDlg"
                               << "15"
                               << "" << 15.0;
    QTest::newRow("width 32") << "WidthDlg"
                              << "32"
                              << "" << 32.0;
    // Width tops out at 32.
    QTest::newRow("width 33") << "WidthDlg"
                              << "33"
                              << "Please enter an integer between 0 and 32." << 3.0;
    QTest::newRow("width 0") << "WidthDlg"
                             << "0"
                             << "" << 0.0;
    const QString alpha_range = "Please enter a number between 0 and 1.";
    QTest::newRow("alpha 1") << "AlphaDlg"
                             << "1"
                             << "" << 1.0;
    QTest::newRow("alpha 0") << "AlphaDlg"
                             << "0"
                             << "" << 0.0;
    QTest::newRow("alpha 0.25") << "AlphaDlg"
                                << "0.25"
                                << "" << 0.25;
    QTest::newRow("alpha 1.01") << "AlphaDlg"
                                << "1.01" << alpha_range << 0.5;
    QTest::newRow("alpha -0.1") << "AlphaDlg"
                                << "-0.1" << alpha_range << 0.5;
    // "nan" reads as a number but is outside 0 to 1.
    QTest::newRow("alpha nan") << "AlphaDlg"
                               << "nan" << alpha_range << 0.5;
    // A comma is not taken as a decimal point, so "0,5" is not a number.
    QTest::newRow("alpha comma") << "AlphaDlg"
                                 << "0,5"
                                 << "Please enter a number." << 0.5;
    QTest::newRow("alpha empty") << "AlphaDlg"
                                 << ""
                                 << "Please enter a number." << 0.5;
}

void DialogsTest::one_number_boxes() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, value);
    OneBox subject = make_one_box(kind);
    // Typing is replacing the box's text before OK.
    const Outcome out = press_ok(*subject.dialog, [&] { subject.box->setText(typed); });
    if (message.isEmpty())
        QCOMPARE(out.result, int(QDialog::Accepted));
    else
        expect_refused(out, subject.box, message);
    // Checked on both paths: a refusal must leave the preset.
    QCOMPARE(subject.value(), value);
}

void DialogsTest::boxes_show_their_presets() {
    struct Case {
        QString kind;
        QString shown;
    };
    for (const Case& c : {Case{"AddDial", "7"}, Case{"WidthDlg", "3"}, Case{"AlphaDlg", "0.5"}}) {
        OneBox subject = make_one_box(c.kind);
        QString shown;
        // Reads the text the dialog opened with. The preset then passes OK unchanged.
        press_ok(*subject.dialog, [&] { shown = subject.box->text(); });
        QCOMPARE(shown, c.shown);
    }
    // The shortest text that reads back as the opacity.
    struct Alpha {
        double alpha;
        QString shown;
    };
    // The shortest text that reads back exactly. 1/3 needs 16 digits, -0.0 shows as "0" and 0.0001
    // takes the exponent form.
    for (const Alpha& a : {Alpha{1.0, "1"}, Alpha{-0.0, "0"}, Alpha{0.1, "0.1"},
                           Alpha{1.0 / 3, "0.3333333333333333"}, Alpha{0.0001, "1e-04"}}) {
        AlphaDlg dialog(a.alpha);
        QString shown;
        press_ok(dialog, [&] { shown = dialog.alpha_box()->text(); });
        QCOMPARE(shown, a.shown);
    }
}

void DialogsTest::move_checks_from_before_to() {
    MoveDlg dialog;
    dialog.from_frame = dialog.to_frame = 15;
    QString from_shown, to_shown;
    Outcome out = press_ok(dialog, [&] {
        from_shown = dialog.from_box()->text();
        to_shown = dialog.to_box()->text();
        // Both boxes are wrong. The refusal lands on the from box, so it is checked first.
        dialog.from_box()->setText("70000");
        dialog.to_box()->setText("");
    });
    QCOMPARE(from_shown, QString("15"));
    QCOMPARE(to_shown, QString("15"));
    expect_refused(out, dialog.from_box(), kFrameRange);

    out = press_ok(dialog, [&] {
        dialog.from_box()->setText("16");
        // From is valid now, so the to box's 65536 is refused.
        dialog.to_box()->setText("65536");
    });
    expect_refused(out, dialog.to_box(), kFrameRange);
    // 16 was typed into from, but a refused OK stores neither box.
    QCOMPARE(dialog.from_frame, 15);  // nothing stored from a refused OK

    out = press_ok(dialog, [&] {
        dialog.from_box()->setText("16");
        dialog.to_box()->setText("25");
    });
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(dialog.from_frame, 16);
    QCOMPARE(dialog.to_frame, 25);
}

void DialogsTest::shape_list_keeps_library_order() {
    AddShpDlg dialog;
    dialog.names = {"zone", "arrow", "front"};
    QStringList listed;
    QString first;
    Outcome out = press_ok(dialog, [&] {
        for (int i = 0; i < dialog.list()->count(); ++i) listed << dialog.list()->itemText(i);
        first = dialog.list()->currentText();
        // Index 2 of the list as given, which is "front".
        dialog.list()->setCurrentIndex(2);
    });
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(listed, QStringList({"zone", "arrow", "front"}));
    // The first name given is current when the dialog opens.
    QCOMPARE(first, QString("zone"));
    QCOMPARE(dialog.chosen, 2);

    // No names: OK still accepts and chosen is -1.
    AddShpDlg empty;
    out = press_ok(empty, [] {});
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(empty.chosen, -1);
}

void DialogsTest::render_checks_partitions_in_order_data() {
    QTest::addColumn<QStringList>("typed");  // part1, part2, part3
    QTest::addColumn<int>("refused_box");    // 1 ... 3, or 0 when accepted
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("last_frame");

    // The range refusal with n as its top.
    const auto up_to = [](int n) {
        return QString("Please enter an integer between 0 and %1.").arg(n);
    };
    // With the second part 0, the third's top is 0.
    QTest::newRow("third without second") << QStringList{"100", "0", "50"} << 3 << up_to(0) << 300;
    // The second part's message names the first part's frame.
    QTest::newRow("second before first")
        << QStringList{"200", "100", "0"} << 2
        << "The second part cannot begin before the first one (frame 200)." << 300;
    QTest::newRow("third before second")
        << QStringList{"100", "200", "150"} << 3
        << "The third part cannot begin before the second one (frame 200)." << 300;
    // Equal starts are allowed.
    QTest::newRow("second equal to first") << QStringList{"200", "200", "0"} << 0 << "" << 300;
    QTest::newRow("three in order") << QStringList{"100", "200", "250"} << 0 << "" << 300;
    QTest::newRow("none") << QStringList{"0", "0", "0"} << 0 << "" << 300;
    // The first part's top is last_frame, 300 here.
    QTest::newRow("first past the end") << QStringList{"301", "0", "0"} << 1 << up_to(300) << 300;
    // With the first part 0, the second's top is 0 too.
    QTest::newRow("second without first") << QStringList{"0", "5", "0"} << 2 << up_to(0) << 300;
    QTest::newRow("third past the end")
        << QStringList{"100", "200", "301"} << 3 << up_to(300) << 300;
    // An empty first box gets its own message.
    QTest::newRow("first empty") << QStringList{"", "0", "0"} << 1
                                 << "Please enter a positive integer." << 300;
    // The end box is only shown, so an animation longer than any frame number
    // that can be typed still gets its briefing.
    QTest::newRow("long animation") << QStringList{"66000", "0", "0"} << 0 << "" << 70000;
}

void DialogsTest::render_checks_partitions_in_order() {
    QFETCH(QStringList, typed);
    QFETCH(int, refused_box);
    QFETCH(QString, message);
    QFETCH(int, last_frame);
    FRAME_MAP frames;
    frames.last_frame = last_frame;
    RenderDlg dialog(frames);
    // refused_box counts from 1, so box n is parts[n - 1].
    QLineEdit* parts[3] = {dialog.part1_box(), dialog.part2_box(), dialog.part3_box()};
    QStringList shown;
    const Outcome out = press_ok(dialog, [&] {
        for (QLineEdit* box : {dialog.start_box(), parts[0], parts[1], parts[2], dialog.end_box()})
            shown << box->text();
        for (int i = 0; i < 3; ++i) parts[i]->setText(typed[i]);
    });
    // The start and parts open at 0. The end box shows last_frame.
    QCOMPARE(shown, QStringList({"0", "0", "0", "0", QString::number(last_frame)}));
    if (refused_box == 0) {
        QCOMPARE(out.result, int(QDialog::Accepted));
        QCOMPARE(QStringList({QString::number(dialog.part1), QString::number(dialog.part2),
                              QString::number(dialog.part3)}),
                 typed);
        // end takes last_frame even at 70000, above any frame number a box accepts.
        QCOMPARE(dialog.end, unsigned(last_frame));
    } else {
        expect_refused(out, parts[refused_box - 1], message);
        // A refused OK stores none of the parts, so they stay 0.
        QCOMPARE(dialog.part1 + dialog.part2 + dialog.part3, 0u);
    }
}

void DialogsTest::render_remembers_its_entries() {
    FRAME_MAP frames;
    frames.last_frame = 300;
    RenderDlg dialog(frames);
    Outcome out = press_ok(dialog, [&] {
        dialog.path_box()->setText("briefings/m1");
        dialog.part1_box()->setText("100");
        dialog.part2_box()->setText("200");
    });
    QCOMPARE(out.result, int(QDialog::Accepted));

    // Changed between openings. The end box below shows 280, not 300.
    frames.last_frame = 280;
    QStringList shown;
    out = press_ok(dialog, [&] {
        for (QLineEdit* box : {dialog.path_box(), dialog.part1_box(), dialog.part2_box(),
                               dialog.part3_box(), dialog.end_box()})
            shown << box->text();
        // 250 is above the stored second part, 200.
        dialog.part1_box()->setText("250");
    });
    QCOMPARE(shown, QStringList({"briefings/m1", "100", "200", "0", "280"}));
    // The first box is bounded by the second as it was stored.
    expect_refused(out, dialog.part1_box(), "Please enter an integer between 0 and 200.");

    // Cancelling keeps what the last OK stored.
    press_ok(dialog, [&] {
        // An empty second box refuses this OK and press_ok then cancels, so nothing typed here is
        // kept.
        dialog.part1_box()->setText("150");
        dialog.part2_box()->setText("");
        dialog.path_box()->setText("elsewhere");
    });
    QCOMPARE(dialog.part1, 100u);
    QCOMPARE(dialog.path, QString("briefings/m1"));

    // Raising the second box lifts the bound at once.
    out = press_ok(dialog, [&] {
        // The bound uses the second part as typed in the same OK, 260, so 250 passes.
        dialog.part1_box()->setText("250");
        dialog.part2_box()->setText("260");
    });
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(dialog.part1, 250u);
    QCOMPARE(dialog.part2, 260u);
    // The third part was never set, so it stays 0.
    QCOMPARE(dialog.part3, 0u);
    QCOMPARE(dialog.end, 280u);

    // Emptying the second box leaves the first bounded by the end only.
    out = press_ok(dialog, [&] {
        // With the second part 0, only the end, 280, bounds the first, so 270 passes.
        dialog.part1_box()->setText("270");
        dialog.part2_box()->setText("0");
    });
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(dialog.part1, 270u);
    QCOMPARE(dialog.part2, 0u);
}

void DialogsTest::render_browse_takes_the_folder() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath("maps/m1");
    QVERIFY(QDir().mkpath(folder));
    FRAME_MAP frames;
    frames.last_frame = 300;
    RenderDlg dialog(frames);

    QString proposed;
    bool saving = false;
    QString path_shown, part1_shown;
    press_ok(dialog, [&] {
        // Checks that browsing leaves an unconfirmed box as typed.
        dialog.part1_box()->setText("120");  // typed, not yet confirmed
        ModalWatch picker([&](QWidget& window) {
            auto* files = qobject_cast<QFileDialog*>(&window);
            if (!files) return;
            // The picker opens in save mode.
            saving = files->acceptMode() == QFileDialog::AcceptSave;
            proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
            // Any file name inside the folder. Only its folder is kept.
            files->selectFile(folder + "/anything");
            // Save mode's accept button is Save, not Open.
            files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        dialog.browse_button()->click();
        path_shown = dialog.path_box()->text();
        part1_shown = dialog.part1_box()->text();
    });
    QVERIFY(saving);
    QCOMPARE(proposed, QString("briefing"));
    // The path box shows the chosen folder with native separators.
    QCOMPARE(path_shown, QDir::toNativeSeparators(folder));
    QCOMPARE(part1_shown, QString("120"));
}

// Provides main() with the QApplication the dialogs need.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
