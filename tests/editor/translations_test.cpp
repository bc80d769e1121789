// The editor in German, English, French and Russian: which language it picks,
// and a sample of texts from every kind (menus, accelerator labels, window and
// dialog captions, labels, status prompts, tool tips, indicators, messages)
// exactly as each language words them, oddities included.
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <map>

#include "animation/frame_map.h"
#include "editor/background_loader.h"
#include "editor/dialogs/about_dlg.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/dialogs/render_dlg.h"
#include "editor/dialogs/shape_dialogs.h"
#include "editor/language.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor/message_box_report.h"
#include "editor/string_table.h"
#include "editor_fixture.h"
#include "render/batch.h"

namespace {

// The order here is the order of each SAMPLE's texts; the shows_every_language rows pass an index
// into both.
const char* const kLanguages[] = {"en", "de", "fr", "ru"};

// One text as each language shows it, in the order of kLanguages.
struct SAMPLE {
    // The key under which shown_texts files the text: a menu index, a command number after "item",
    // "status" or "tip", a bare name, or a dialog class name followed by a part.
    const char* where;
    // The same text in English, German, French and Russian, matching kLanguages.
    const char* text[4];
};

// clang-format off
const SAMPLE kSamples[] = {
    {"menu 0", {"&File", "&Datei", "&Fichier", "&Файл"}},
    {"menu 3", {"A&nimation", "A&nimation", "&Animation", "&Анимация"}},
    {"menu 4", {"&Help", "&Hilfe", "&Aidez-Moi", "&Помощь"}},
    {"item 32792", {"&Save sequence\tCtrl+S", "&Sequenz speichern\tStrg-S",
                    "&Enregistrer 'animation\tCtrl-S", "&Сохранить анимацию\tCtrl-S"}},
    {"item 32789", {"&Add form\tIns", "&Form hinzufügen\tEinfg", "&Ajouter forme\tIns",
                    "&Добавить фигуру\tIns"}},
    {"item 32781", {"&Add keyframe\tNumLock +", "&Keyframe hinzufügen\tZahlenblock +",
                    "&Ajouter une image clé\tNumLock +", "&Добавить ключевой кадр\tNumLock +"}},
    {"item 59393", {"&Status bar", "&Statusleiste", "&Barre d'etat", "Панель &статуса"}},
    {"item 57664", {"&About editor", "&Über editor", "&À propos de l'éditeur", "&О редакторе"}},
    {"item 32813", {"Ti&meline", "&Zeitleiste", "&Chronologie", "&Шкала времени"}},
    {"item 32820", {"Zoom &in\tCtrl++", "Ver&größern\tStrg-+", "Zoom &avant\tCtrl-+",
                    "&Увеличить\tCtrl-+"}},
    {"item 32824", {"O&nion skin", "Zwie&belschaleneffekt", "&Pelure d'oignon", "&Калька"}},
    {"tip 32823", {"Fit to window", "An Fenster anpassen", "Ajuster à la fenêtre", "По размеру окна"}},
    {"title", {"   Multilingual editor briefing animation",
               "   Multilingual editor briefing animationen",
               "   Éditeur multilingue animation d'information",
               "   Мультиязычный редактор анимации брифинга"}},
    {"status 32793", {"Download animation from file", "Laden sie animation aus der datei",
                      "Télécharger l'animation à partir du fichier",
                      "Загрузить анимацию из файла"}},
    {"status 57634", {"Copy the selection and put it on the Clipboard",
                      "Kopiert die markierung und überträgt sie in die zwischenablage",
                      "Copiez la sélection et le mettre sur le Presse-papiers",
                      "Скопировать выделенное и поместить в буфер обмена"}},
    {"tip 57634", {"Copy", "Kopieren", "Copie", "Копировать"}},
    {"tip 57637", {"Paste", "Einfügen", "Insérer", "Вставить"}},
    {"tip 59392", {"Toggle ToolBar", "Symbolleiste", "ToolBar", "ToolBar"}},
    {"tip 57664", {"Info", "Info", "Info", "Info"}},
    {"tip 32813", {"Timeline", "Zeitleiste", "Chronologie", "Шкала времени"}},
    {"idle", {"Ready", "Bereit", "Prêt", "Готов"}},
    {"templates", {"Templates: ", "Vorlagen: ", "Modèles : ", "Шаблоны: "}},
    {"indicator 0", {"CAP", "UF", "CAP", "CAP"}},
    {"indicator 2", {"SCRL", "RF", "SCRL", "SCRL"}},
    {"AddDial caption", {"   Add Keyframe?", "   Neue Keyframe-Nummer eingeben",
                         "   Ajouter une image cle?", "   Добавить ключевой кадр?"}},
    {"AddDial label 0", {"Add key number:", "Keyframe nummer eingeben:",
                         "Ajouter numero de cle:", "Добавить кадр номер:"}},
    {"MoveDlg label 1", {"on", "nach", "sur", "на"}},
    {"MoveDlg cancel", {"Cancel", "Abbrechen", "Annuler", "Отмена"}},
    {"TrblDlg label 0", {"This frame is not, or you're trying to overwrite an existing frame",
                         "Entweder gibt es diesen Keyframe nicht oder Sie überschreiben einen "
                         "existierenden Frame",
                         "Ce cadre ne est pas, ou que vous essayez de remplacer un cadre existant",
                         "Такого кадра нет, или Вы пытаетесь перезаписать существующий кадр"}},
    {"AlphaDlg caption", {"  Installation transparency", "   Alpha wählen",
                          "  Installation de transparence", "  Установка прозрачности"}},
    {"AlphaDlg ok", {"Ok", "OK", "Ok", "OK"}},
    // French splits the label over two texts; the second is empty elsewhere.
    {"WidthDlg label 0", {"Select the thickness figures:", "Formbreite wählen:",
                          "Selectionnez les chiffres", "Выберите ширину фигуры:"}},
    {"WidthDlg label 1", {"", "", "d'epaisseur:", ""}},
    {"RenderDlg caption", {"   The way to create the finished animation",
                           "   Pfad zum Animationsrendering wählen",
                           "   La facon de creer l'animation finie",
                           "   Путь для создания готовой анимации"}},
    {"RenderDlg browse", {"Overview...", "Durchsuchen ...", "Examen...", "Обзор..."}},
    // French keeps the German group box.
    {"RenderDlg group", {"Select up to three partitions briefing points",
                         "Wählen sie bis zu drei partitionen briefing punkte",
                         "Wählen sie bis zu drei partitionen briefing punkte",
                         "Выберите до трех точек разбиения брифинга"}},
    {"DelShpDlg label 0", {"Are you sure you want to delete this figure?",
                           "Sind Sie sicher, dass Sie diese Form löschen möchten?",
                           "Etes-vous sur de vouloir supprimer ce chiffre?",
                           "Вы точно хотите удалить эту фигуру?"}},
    {"EditDlg caption", {"   Editing keyframes", "   Keyframes bearbeiten",
                         "   Modification des images cles", "   Редактирование ключевых кадров"}},
    {"EditDlg label 0", {"List of staff", "Frame liste", "Liste du personnel", "Список кадров"}},
    {"EditDlg key", {"Key", "Schlüssel", "Cle", "Ключевой"}},
    {"EditDlg move", {"&Move", "&Bewegen", "&Mouvement", "&Переместить"}},
    {"CAboutDlg caption", {"       About the program", "       Über tamlor",
                           "       Sur le programme", "       О программе"}},
};
// clang-format on

int command(const QString& where) {
    // Takes what follows the first space as a number: "item 32792" gives 32792, while "menu 0",
    // "title" and "AddDial caption" all give 0.
    return where.section(' ', 1).toInt();
}

// Every text the samples name, as the editor shows it now.
std::map<QString, QString> shown_texts() {
    // Collects texts under the same keys kSamples uses, so a sample whose key never gets filled
    // shows up as missing.
    std::map<QString, QString> shown;
    COLLECTING_REPORT problems;
    // A new frame built after install_language, so its texts come from the language now installed.
    CMainFrame frame(QString(), &problems);
    const QList<QAction*> menus = frame.menuBar()->actions();
    // Menus are keyed by their position in the menu bar.
    for (int i = 0; i < menus.size(); ++i) shown["menu " + QString::number(i)] = menus[i]->text();
    for (const SAMPLE& sample : kSamples) {
        const QString where = sample.where;
        // Command 0 also gets looked up here for keys like "menu 0", but only keys that start with
        // item, status or tip are written from the action.
        if (QAction* action = frame.action(command(where))) {
            if (where.startsWith("item ")) shown[where] = action->text();
            if (where.startsWith("status ")) shown[where] = action->statusTip();
            if (where.startsWith("tip ")) shown[where] = action->toolTip();
        }
    }
    // Removes Qt's window-modified placeholder from the title.
    shown["title"] = QString(frame.windowTitle()).remove(QStringLiteral("[*]"));
    // At start-up the status bar names the template set; "Ready" follows.
    shown["templates"] = frame.statusBar()->currentMessage().remove(frame.template_path());
    // An empty status tip is what the status bar gets when the pointer leaves an item; after it
    // the bar should show the idle prompt.
    QStatusTipEvent no_tip{QString()};
    QCoreApplication::sendEvent(&frame, &no_tip);
    shown["idle"] = frame.statusBar()->currentMessage();
    // Indicator panes are keyed by the order findChildren returns them in.
    const QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>();
    for (int i = 0; i < panes.size(); ++i)
        shown["indicator " + QString::number(i)] = panes[i]->text();

    // An empty frame map for RenderDlg; it outlives every dialog, each of which is destroyed at
    // the end of its own loop pass.
    FRAME_MAP frames;
    // A factory for each dialog, so each one is built under the language now installed and
    // destroyed right after its texts are read.
    const std::vector<std::pair<QString, std::function<std::unique_ptr<QDialog>()>>> dialogs = {
        {"AddDial", [] { return std::make_unique<AddDial>(); }},
        {"MoveDlg", [] { return std::make_unique<MoveDlg>(); }},
        {"TrblDlg", [] { return std::make_unique<TrblDlg>(); }},
        {"AlphaDlg", [] { return std::make_unique<AlphaDlg>(1.0); }},
        {"WidthDlg", [] { return std::make_unique<WidthDlg>(4); }},
        {"RenderDlg", [&frames] { return std::make_unique<RenderDlg>(frames); }},
        {"DelShpDlg", [] { return std::make_unique<DelShpDlg>(); }},
        {"CAboutDlg", [] { return std::make_unique<CAboutDlg>(); }},
        {"EditDlg", [] { return std::make_unique<EditDlg>(); }},
    };
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QDialog> dialog = make();
        shown[name + " caption"] = dialog->windowTitle();
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        // Labels are numbered in findChildren order; that is how "WidthDlg label 1" picks up
        // French's second half of the label.
        for (int i = 0; i < labels.size(); ++i)
            shown[name + " label " + QString::number(i)] = labels[i]->text();
        auto* render = qobject_cast<RenderDlg*>(dialog.get());
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // RenderDlg's browse button is keyed as browse, a default button as ok, and any other
            // button as cancel; if there are two cancel buttons, the later one overwrites the
            // earlier.
            const char* role = render && button == render->browse_button() ? " browse"
                               : button->isDefault()                       ? " ok"
                                                                           : " cancel";
            shown[name + role] = button->text();
        }
        // Only the first group box found is read.
        if (auto* group = dialog->findChild<QGroupBox*>()) shown[name + " group"] = group->title();
        // The keyframe editor's key box and its Move button are read through its own accessors.
        if (auto* key_editor = qobject_cast<EditDlg*>(dialog.get())) {
            shown[name + " key"] = key_editor->key_box()->text();
            shown[name + " move"] = key_editor->button(ID_ANIMATION_EDIT_KEYFRAME)->text();
        }
    }
    return shown;
}

}  // namespace

// Checks the language choice, the translated texts, the keyboard shortcuts in every language, and
// the messages filled in through the string table.
class TranslationsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs after every test function, so each one starts in English whatever the last one
    // installed.
    void cleanup() { install_language("en"); }

    // Each row gives an override value, the system locale, and the language the editor should
    // pick.
    void picks_the_language_data() {
        QTest::addColumn<QString>("override_value");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("system German") << "" << QLocale(QLocale::German) << "de";
        QTest::newRow("system Russian")
            << "" << QLocale(QLocale::Russian, QLocale::Ukraine) << "ru";
        QTest::newRow("system Spanish: English") << "" << QLocale(QLocale::Spanish) << "en";
        QTest::newRow("system C: English") << "" << QLocale::c() << "en";
        QTest::newRow("override French") << "fr" << QLocale(QLocale::German) << "fr";
        QTest::newRow("override English") << "en" << QLocale(QLocale::Russian) << "en";
        // An override in locale-name form is still read as its language.
        QTest::newRow("override locale name") << "ru_RU.UTF-8" << QLocale(QLocale::English) << "ru";
    }
    void picks_the_language() {
        QFETCH(QString, override_value);
        QFETCH(QLocale, system);
        QFETCH(QString, language);
        QCOMPARE(editor_language(override_value, system), language);
    }

    void other_override_is_ignored() {
        // The warning must mention the rejected value; QTest fails the test if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TAMLOR_LANG=es"));
        // The rejected override falls back to the system locale, French here.
        QCOMPARE(editor_language("es", QLocale(QLocale::French)), QString("fr"));
    }

    void shows_every_language_data() {
        QTest::addColumn<int>("language");
        for (int i = 0; i < 4; ++i) QTest::newRow(kLanguages[i]) << i;
    }
    void shows_every_language() {
        QFETCH(int, language);
        // Installed before shown_texts builds the frame and dialogs whose texts it reads.
        QVERIFY(install_language(kLanguages[language]));
        EditorFolder folder;
        const std::map<QString, QString> shown = shown_texts();
        // Every mismatch is collected before failing, so one run reports all of a language's wrong
        // texts.
        QStringList wrong;
        for (const SAMPLE& sample : kSamples) {
            const auto found = shown.find(sample.where);
            const QString expected = QString::fromUtf8(sample.text[language]);
            if (found == shown.end()) {
                wrong << QString("%1: missing").arg(sample.where);
            } else if (found->second != expected) {
                wrong << QString("%1: \"%2\", expected \"%3\"")
                             .arg(sample.where, found->second, expected);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The German menu says "Einfg" and "Strg-S"; the keys stay Insert and Ctrl+S.
    void keys_stay_in_every_language() {
        // Only the labels in the menus are translated; the shortcuts have to be the same in every
        // language.
        for (const char* language : kLanguages) {
            QVERIFY(install_language(language));
            EditorFolder folder;
            COLLECTING_REPORT problems;
            CMainFrame frame(QString(), &problems);
            QVERIFY(
                frame.action(ID_EDIT_ADD_FORM)->shortcuts().contains(QKeySequence(Qt::Key_Insert)));
            QVERIFY(frame.action(ID_FILE_SAVE_SEQUENCE)
                        ->shortcuts()
                        .contains(QKeySequence(Qt::CTRL | Qt::Key_S)));
        }
    }

    // The batch driver writes English; the editor's batch mode shows its two
    // messages from the string table, with what the driver filled in.
    void batch_messages_in_the_language() {
        // Filling the placeholder with "%s" gives back the raw string-table text, which shows the
        // message is built from that table.
        QCOMPARE(MESSAGE(MESSAGE_KIND::bad_batch_line, {"%s"}).text(),
                 string_source(IDS_BAD_BATCH_LINE));
        const REPORT_ITEM bad_line{"jobs.batch", 3,
                                   MESSAGE(MESSAGE_KIND::bad_batch_line, {"out/x"})};
        const REPORT_ITEM cannot_open{
            "", 0,
            MESSAGE(MESSAGE_KIND::cannot_open_batch_file, {"none.batch", errno_message(ENOENT)})};
        const REPORT_ITEM other{"jobs.batch", 0, "Bad batchfile"};

        // Reported as file:line: text, with the filled-in path placed after the line break.
        QCOMPARE(shown_text(bad_line), QString("jobs.batch:3: Bad batchfile line:\nout/x"));
        // format() gives the English text, with the reason for ENOENT in brackets.
        QCOMPARE(QString::fromStdString(cannot_open.format()),
                 QString("Cannot open file: none.batch (No such file or directory)"));
        QVERIFY(install_language("ru"));
        QCOMPARE(shown_text(bad_line),
                 QString("jobs.batch:3: Недопустимая строка в пакетном файле:\nout/x"));
        QVERIFY(install_language("de"));
        QCOMPARE(shown_text(cannot_open),
                 QString("Datei kann nicht geöffnet werden: none.batch (Datei oder Verzeichnis "
                         "nicht gefunden)"));
        QCOMPARE(shown_text(other), QString("jobs.batch: Bad batchfile"));
    }

    // Many problems of one piece of work share one box: how many, the first
    // twenty, the rest counted, and all of them under "Show details".
    void many_problems_share_one_box() {
        std::vector<REPORT_ITEM> items;
        // Twenty-five problems from one file, one per line.
        for (int line = 1; line <= 25; ++line) items.push_back({"bad.kfs", line, "line skipped"});
        MessageBoxReport boxes;
        int shown = 0;
        QString text, details;
        QTimer poll;
        // Polls every millisecond; report_all runs its box modally, so the timer fires from inside
        // that box's event loop, records it and closes it.
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            ++shown;
            text = box->text();
            details = box->detailedText();
            box->accept();
        });
        poll.start(1);
        boxes.report_all(items);
        // One box for all twenty-five problems, not one box each.
        QCOMPARE(shown, 1);
        const QStringList lines = text.split('\n');
        // The count line, twenty problems, and the line for the rest.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines.front(), QString("25 problems:"));
        QCOMPARE(lines[1], QString("bad.kfs:1: line skipped"));
        QCOMPARE(lines[20], QString("bad.kfs:20: line skipped"));
        // 25 minus the 20 shown leaves 5.
        QCOMPARE(lines.back(), QString("... and 5 more (see the details)."));
        // The details hold all twenty-five problems, one per line.
        QCOMPARE(details.count('\n'), 25);
        QVERIFY(details.contains("bad.kfs:25: line skipped"));

        QVERIFY(install_language("ru"));
        // Russian picks its plural form from the count: 22 takes the form "проблемы".
        items.resize(22);
        QVERIFY2(problems_text(items).startsWith(QString::fromUtf8("22 проблемы:")),
                 qPrintable(problems_text(items)));
        // 21 problems leave exactly 1 past the first twenty.
        items.resize(21);
        QVERIFY2(problems_text(items).endsWith(QString::fromUtf8("и ещё 1 (см. подробности).")),
                 qPrintable(problems_text(items)));
    }

    // The background's messages, with their figures and reasons filled in.
    void background_messages_in_the_language() {
        EditorFolder folder;
        const QString cut = QString::fromStdString(folder.file("cut.bmp"));
        // Each row is 10 pixels of 3 bytes, 30 bytes, padded to 32; with the 54-byte header the
        // file should be 374 bytes long.
        QImage map(10, 10, QImage::Format_RGB888);
        map.fill(Qt::white);
        QVERIFY(map.save(cut, "BMP"));
        QFile(cut).resize(300);  // of 54 + 10 x 32 bytes
        QString why;
        QVERIFY(install_language("de"));
        // read_background returns false and puts the reason, in the installed language, into why.
        QVERIFY(!read_background(cut, why));
        QCOMPARE(why, QString("Diese Bitmap-Datei ist abgeschnitten: Ihr Dateikopf kündigt 374 "
                              "Bytes an, die Datei enthält aber nur 300."));
        QVERIFY(install_language("fr"));
        // A missing file gives the system's reason, in French.
        QVERIFY(!read_background(QString::fromStdString(folder.file("none.bmp")), why));
        QCOMPARE(why, QString("Impossible de lire ce fichier comme image : Aucun fichier ou "
                              "dossier de ce nom"));
    }

    // Qt's standard buttons (message boxes, file and colour dialogs) follow.
    void qt_texts_follow() {
        // Qt's own button texts must follow install_language too, and go back to English when it
        // is installed again.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // The mnemonic ampersand is removed before comparing.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancel"));
        QVERIFY(install_language("de"));
        QDialogButtonBox german(QDialogButtonBox::Cancel);
        QCOMPARE(german.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Abbrechen"));
        QVERIFY(install_language("en"));
        QDialogButtonBox english(QDialogButtonBox::Cancel);
        QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancel"));
    }

    void unknown_language_is_refused() {
        // A language with no translation is refused and leaves the installed English in place.
        QVERIFY(!install_language("es"));
        QCOMPARE(load_string(IDS_IDLE_MESSAGE), QString("Ready"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
