// The core's messages as an author sees them: every kind in the language in
// use, with its file, line, names and numbers filled in, and counts in the
// language's plural forms.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <vector>

#include "../geometry/no_fonts.h"
#include "animation/pose.h"
#include "dialog_answer.h"
#include "editor/child_view.h"
#include "editor/dialogs/render_dlg.h"
#include "editor/language.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor/message_box_report.h"
#include "editor/message_translation.h"
#include "editor_fixture.h"

namespace {

using enum MESSAGE_KIND;

// One report as an author of the language sees it.
struct SHOWN {
    // A language code for install_language, the report to show, and the exact text expected in
    // that language, as UTF-8.
    const char* language;
    REPORT_ITEM item;
    const char* text;
};

// Builds the table of reports with their expected texts; missing, the ENOENT system message, is
// shared by three cases, and too_large nests a size message inside the refusal.
std::vector<SHOWN> shown_cases() {
    const MESSAGE missing = errno_message(ENOENT);
    // The totals are passed as 64-bit literals beside the nested size message, and the expected
    // texts show them just as given.
    const MESSAGE too_large(animation_too_large, {MESSAGE(animation_size_even, {65535, 2000, 4}),
                                                  655350000LL, 268435456LL});
    // Only the declared count changes, so the Russian plural forms show: 1 and 21 take one form, 2
    // another, 5 a third.
    auto undeclared = [](int declared) {
        return REPORT_ITEM("seq.kfs", 7, MESSAGE(keyframe_shape_undeclared, {4, declared}));
    };
    return {
        // File errors, the system's reason translated too.
        {"de",
         {"maps/a.kfs", 0, MESSAGE(cannot_open_sequence, {missing})},
         "maps/a.kfs: Sequenzdatei kann nicht geöffnet werden: Datei oder Verzeichnis nicht "
         "gefunden"},
        {"ru",
         {"maps/a.kfs", 0, MESSAGE(cannot_open_sequence, {missing})},
         "maps/a.kfs: не удаётся открыть файл анимации: Нет такого файла или каталога"},
        {"de",
         {"template.set", 0, MESSAGE(cannot_load_template_file, {MESSAGE(is_named_pipe)})},
         "template.set: Fehler beim Laden der Vorlagendatei: ist eine benannte Pipe, keine normale "
         "Datei"},
        {"ru",
         {"a.kfs", 0, MESSAGE(cannot_save_sequence, {MESSAGE(file_read_only)})},
         "a.kfs: не удаётся сохранить анимацию: файл доступен только для чтения"},
        // Template errors.
        {"de",
         {"template.set", 12,
          MESSAGE(error_in_template_code,
                  {"Arrow", 2, MESSAGE(undefined_function_called, {"NOPE"})})},
         "template.set:12: Vorlage „Arrow“: Fehler 2 in ihrem Code: Undefinierte Funktion "
         "aufgerufen: NOPE"},
        {"ru",
         {"template.set", 12,
          MESSAGE(error_in_template_code,
                  {"Arrow", 2, MESSAGE(undefined_function_called, {"NOPE"})})},
         "template.set:12: шаблон «Arrow»: ошибка 2 в коде: Вызов неопределённой функции: NOPE"},
        {"ru",
         {"template.set", 0,
          MESSAGE(template_error_when_drawn, {"Broken", MESSAGE(stack_underflow)})},
         "template.set: шаблон «Broken»: Не хватает значений в стеке (при рисовании)"},
        // A sequence line, its counts in every Russian form.
        {"ru", undeclared(1),
         "seq.kfs:7: ключевой кадр фигуры 4, но выше объявлена только 1 фигура; строка пропущена"},
        {"ru", undeclared(2),
         "seq.kfs:7: ключевой кадр фигуры 4, но выше объявлены только 2 фигуры; строка пропущена"},
        {"ru", undeclared(5),
         "seq.kfs:7: ключевой кадр фигуры 4, но выше объявлено только 5 фигур; строка пропущена"},
        {"ru", undeclared(21),
         "seq.kfs:7: ключевой кадр фигуры 4, но выше объявлена только 21 фигура; строка пропущена"},
        {"de", undeclared(1),
         "seq.kfs:7: Keyframe der Form 4, aber darüber ist nur 1 Form deklariert; Zeile "
         "übersprungen"},
        {"en", undeclared(1),
         "seq.kfs:7: keyframe of shape 4, but only 1 shape is declared above it; line skipped"},
        // English has its singular where the console keeps its one text.
        {"en",
         {"seq.kfs", 0, MESSAGE(more_line_problems, {1, 20})},
         "seq.kfs: 1 more line had problems; only the first 20 were listed"},
        {"ru",
         {"seq.kfs", 9, MESSAGE(lines_after_blank_unread, {2, 10, 11})},
         "seq.kfs:9: здесь анимацию завершает пустая строка: 2 строки после неё, со строки 10 по "
         "строку 11, не прочитаны"},
        // Render refusals, with the batch line they came from.
        {"de",
         {"demo.kfs", 0, MESSAGE(nothing_rendered, {too_large})},
         "demo.kfs: die Animation ist zu groß zum Vorberechnen: 65535 Frames x 2000 Formen x 4 "
         "Slots brauchen 655350000 Frame-Werte (jeder Slot und die Attribute jeder Form in jedem "
         "Frame); die Grenze ist 268435456; nichts gerendert"},
        {"ru",
         {"demo.kfs", 0, MESSAGE(nothing_rendered, {too_large})},
         "demo.kfs: анимация слишком велика для предрасчёта: кадров: 65535, фигур: 2000, слотов у "
         "каждой: 4 — нужно значений кадров: 655350000 (каждый слот и атрибуты каждой фигуры в "
         "каждом кадре); предел — 268435456; ничего не отрисовано"},
        {"de",
         {"out/part0.dat", 0, MESSAGE(cannot_write_file, {errno_message(ENOSPC)}), "jobs.batch:2"},
         "jobs.batch:2: out/part0.dat: Datei kann nicht geschrieben werden: Kein Speicherplatz "
         "mehr auf dem Gerät"},
        {"ru",
         {"out", 0, MESSAGE(folder_in_use)},
         "out: не удаётся записать брифинг: в эту папку пишет другая программа"},
        // A missing font, as a render reports it.
        {"de",
         {"demo.kfs", 0,
          MESSAGE(template_error_while_rendering, {"Label", MESSAGE(font_not_found, {"Arial"})}),
          "jobs.batch:1"},
         "jobs.batch:1: demo.kfs: Vorlage Label: keine Schrift für die Schriftart „Arial“ "
         "gefunden; "
         "ihr Text wird nicht gezeichnet"},
        {"ru",
         {"demo.kfs", 0,
          MESSAGE(template_error_while_rendering, {"Label", MESSAGE(font_not_found, {"Arial"})})},
         "demo.kfs: шаблон Label: не найден шрифт для гарнитуры «Arial»; её текст не рисуется"},
        // The batch driver's own, from the string table.
        {"ru",
         {"", 0, MESSAGE(cannot_open_batch_file, {"none.batch", missing})},
         "Невозможно открыть файл: none.batch (Нет такого файла или каталога)"},
    };
}

// The status bar after Create briefing, the sequence ending at last_frame and
// parts beginning at p1 and p2 (0: none).
QString briefing_status(int last_frame, int p1, int p2) {
    // Runs Create briefing on a one-form sequence and returns the status bar text after the folder
    // name, or a short reason when the window or the dialog never appeared, so the caller's
    // QCOMPARE prints it.
    EditorFolder folder;
    COLLECTING_REPORT messages;
    CMainFrame frame(QString(), &messages);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame)) return "the editor was not shown";
    CChildView& view = *frame.view();
    VIEW_MODEL& model = view.model();
    // One Box form gets keyframes at 0 and last_frame, its points shifted by f: at f = 60 they are
    // (70, 10) and (110, 40), against (10, 10) and (50, 40) at 0.
    model.add_form("Box");
    for (int f : {0, last_frame}) {
        SHAPE_KEY key;
        key.points = {{10.0 + f, 10}, {50.0 + f, 40}};
        apply_key(view.document().shape(0), key);
        model.add_keyframe(f);
    }
    const QString out = QString::fromStdString(folder.file("out"));
    WindowWatch<QProgressDialog> progress([](QProgressDialog&) {});
    // answer triggers the action and fills in the RenderDlg when it opens; asked is false when no
    // dialog turned up, reported below as "no briefing dialog".
    const bool asked =
        answer<RenderDlg>([&] { frame.action(ID_ANIMATION_CREATE_BRIEFING)->trigger(); },
                          [&](RenderDlg& d) {
                              d.path_box()->setText(out);
                              // p1 and p2 start parts and 0 means none, so (0, 0) gives 1 part,
                              // (1, 0) 2 parts and (1, 2) 3 parts, as the cases expect.
                              d.part1_box()->setText(QString::number(p1));
                              d.part2_box()->setText(QString::number(p2));
                              d.part3_box()->setText("0");
                              d.accept();
                          });
    // The status is read before the document is emptied, which could change it.
    const QString status = frame.statusBar()->currentMessage();
    view.document().empty();  // nothing to ask about on closing
    if (!asked) return "no briefing dialog";
    // Everything up to and including the first ": " is dropped; with no ": " in the text, indexOf
    // gives -1 and the text is kept from index 1.
    return status.mid(status.indexOf(": ") + 2);  // after the folder
}

}  // namespace

class MessagesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs after each test function, so the language one test installed never carries into the
    // next.
    void cleanup() { install_language("en"); }

    // Every kind has a text to translate; in English the editor says what
    // the console says.
    void english_is_the_consoles() {
        QVERIFY(install_language("en"));
        // Every kind up to count is checked, except none, plain and system_error; the last two are
        // tried on their own after the loop.
        for (int k = 0; k < static_cast<int>(MESSAGE_KIND::count); ++k) {
            const auto kind = static_cast<MESSAGE_KIND>(k);
            if (kind == none || kind == plain || kind == system_error) continue;
            // The two batch driver kinds are not required to have a message source, since their
            // texts come from the string table.
            if (kind != cannot_open_batch_file && kind != bad_batch_line)
                QVERIFY2(message_source(kind), qPrintable(QString::number(k)));
            // Four 7s fill whatever numbers a kind takes, and the English text must equal the
            // console's own text() for the same message.
            const MESSAGE message(kind, {7, 7, 7, 7});
            QCOMPARE(translated_message(message), QString::fromStdString(message.text()));
        }
        QCOMPARE(translated_message(errno_message(ENOENT)), QString("No such file or directory"));
        // A plain text comes out as given, "%1" included, with no argument put into it.
        QCOMPARE(translated_message(MESSAGE(plain, {"as %1 it is"})), QString("as %1 it is"));
    }

    void kinds_in_the_language() {
        // Mismatches are gathered instead of stopping at the first one, so a single run lists
        // every wrong text.
        QStringList wrong;
        for (const SHOWN& c : shown_cases()) {
            // The cases mix languages, so each one installs its own before its text is shown.
            QVERIFY(install_language(c.language));
            const QString shown = shown_text(c.item);
            if (shown != QString::fromUtf8(c.text))
                wrong << QString("%1: \"%2\", expected \"%3\"").arg(c.language, shown, c.text);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The text word finds no font: the template trial at start-up shows it
    // in a message box like every other problem.
    void missing_font_is_shown() {
        QVERIFY(install_language("de"));
        EditorFolder folder;
        // The set holds one template, Label, whose code uses the text word, so the start-up trial
        // meets the missing font.
        folder.write("template.set",
                     "TEMPLATE Label\n1\n\nP0 ZHABA P0 MOVETO P0 30 0 P + LINETO\n");
        NO_FONTS none(folder.file(""));
        QStringList boxes;
        // Each box runs modally inside the view's constructor; this 1 ms timer fires in that
        // nested event loop, records the box's text and accepts it, so construction can go on.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            boxes << box->text();
            box->accept();
        });
        poll.start(1);
        // Constructing the view runs the template trial, and its boxes are caught by the timer
        // above.
        CChildView view;  // its own message boxes
        QCOMPARE(boxes, QStringList("template.set: Vorlage „Label“: keine Schrift für die "
                                    "Schriftart „Arial“ gefunden; ihr Text wird nicht gezeichnet "
                                    "(beim Zeichnen)"));
    }

    // The status after Create briefing counts frames and parts in each language's plural forms;
    // the frame count in each expected text equals last_frame.
    void briefing_counts_in_plural_forms() {
        struct CASE {
            const char* language;
            int last_frame, p1, p2;
            const char* text;
        };
        const CASE cases[] = {
            {"en", 60, 0, 0, "60 frames in 1 part"},     {"en", 1, 0, 0, "1 frame in 1 part"},
            {"ru", 1, 0, 0, "1 кадр в 1 части"},
            {"ru", 21, 0, 0, "21 кадр в 1 части"},       {"ru", 2, 1, 0, "2 кадра в 2 частях"},
            {"ru", 5, 1, 2, "5 кадров в 3 частях"},      {"de", 1, 0, 0, "1 Frame in 1 Teil"},
            {"fr", 21, 10, 0, "21 images en 2 parties"},
        };
        // Each case installs its language and then builds a whole editor through briefing_status.
        for (const CASE& c : cases) {
            QVERIFY(install_language(c.language));
            QCOMPARE(briefing_status(c.last_frame, c.p1, c.p2), QString::fromUtf8(c.text));
        }
    }
};

// QTEST_MAIN supplies main() and the application object; the .moc include is needed because a
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
