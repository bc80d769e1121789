// tamlor: the desktop editor for animated briefing maps.  With a batch file
// it renders the sequences the file names instead, then ends.
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <new>

#include "editor/main_frame.h"
#include "editor/tamlor_app.h"

namespace {

const char kHelp[] =
    "Usage: tamlor [FILE.kfs | BATCHFILE]\n"
    "\n"
    "Without arguments, opens the editor: place shapes made from the templates\n"
    "of template.set over a background map, drag their control points, set\n"
    "width, colour and opacity, store keyframes and play the animation back.\n"
    "With a sequence file (a name ending in .kfs) the editor opens on it.\n"
    "template.set and strlng.ini are read from the current directory when it\n"
    "has a template.set, else from the sequence file's directory when it has\n"
    "one, else the installed sample set is used; the status bar names the set\n"
    "at start-up and Help > About shows it.\n"
    "\n"
    "In the view: drag a handle (white circle) to move that control point, drag\n"
    "anywhere else to move the whole selected shape (only once the shape has a\n"
    "keyframe); the bars at the top right set the shape's parameters.  Tab selects\n"
    "the next shape, Insert and Delete add and remove shapes, keypad + and - add\n"
    "and delete keyframes, Page Up / Page Down step between them, Space plays the\n"
    "animation and Escape stops it, Alt+E shows the keyframe editor.  The File\n"
    "menu starts, saves and loads sequences (.kfs; Save writes the current file\n"
    "again, Save as asks for a name, Recent sequences lists the last eight) and\n"
    "loads a background map; a .kfs file or a picture dropped on the window is\n"
    "loaded too.  Animation > Create briefing renders the briefing files.\n"
    "\n"
    "With BATCHFILE (any name not ending in .kfs), renders every sequence it names into briefing "
    "files, exactly\n"
    "as tamlor-batch does (see tamlor-batch --help for the format), printing the\n"
    "progress on standard output and showing problems in message boxes, then\n"
    "ends without showing the editor.  The exit status is then 0 when every line\n"
    "rendered, 1 when some line failed, 2 when the batch file cannot be read.\n"
    "\n"
    "The editor speaks German, English, French and Russian and follows the\n"
    "system's language (LANG, LC_ALL or LC_MESSAGES); any other language shows\n"
    "English.  TAMLOR_LANG=de, en, fr or ru chooses one instead, for example\n"
    "TAMLOR_LANG=ru tamlor.  Qt's own buttons and dialogs follow where the\n"
    "system has Qt's translations.\n";

// The author started a window, so is told in one too.  What was read has
// been freed by now; a box may still fail for want of memory, and the
// message on standard error stands then.
void show_out_of_memory(const QString& what) {
    try {
        QMessageBox::critical(
            nullptr, QApplication::applicationDisplayName(),
            QCoreApplication::translate("main", "Not enough memory while reading %1.").arg(what));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    CTamlorApp app(argc, argv);
    // Whatever follows the program's name is one path: a sequence to open
    // when it ends in .kfs, otherwise a batch file.
    QStringList words = app.arguments().mid(1);
    const QString path = words.join(' ');
    const bool sequence =
        path.endsWith(QStringLiteral(".kfs"), Qt::CaseInsensitive) && !path.startsWith('-');
    const QString batch_file = sequence ? QString() : path;
    try {
        CMainFrame& frame = app.init_instance(batch_file, sequence ? path : QString());
        if (!batch_file.isEmpty()) return frame.batch_status();
        return app.exec();
    } catch (const std::bad_alloc&) {
        // The start-up files, a batch's sequences or a sequence being played
        // can each need more than there is.
        const QString what =
            batch_file.isEmpty() ? QStringLiteral("template.set and the sequence") : batch_file;
        std::fprintf(stderr, "tamlor: not enough memory while reading %s\n",
                     what.toLocal8Bit().constData());
        show_out_of_memory(what);
        return 1;
    }
}
