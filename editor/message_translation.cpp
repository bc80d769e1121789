/*
 * Turns the core's MESSAGE values into the text the editor shows. translated_message picks a route
 * by kind: none and plain need no lookup, system errors go through kReasons, the batch driver's
 * two kinds go through the string table, and every other kind is looked up in kSources. A
 * looked-up text is translated in the "Message" context, takes its plural form from the argument
 * that counted names, and then has its placeholders filled. Arguments that are messages themselves
 * are translated by the same function, so nested messages come out in the language in use as well.
 * message_source gives the English source text that this lookup uses.
 */
#include "editor/message_translation.h"

#include <QCoreApplication>
#include <cerrno>
#include <iterator>

#include "editor/string_table.h"

namespace {

// The translations know every message in this context.
constexpr char kContext[] = "Message";

// One row of the table: a message kind with its English text. QT_TRANSLATE_NOOP and
// QT_TRANSLATE_N_NOOP only mark the text for the translation tools; the lookup happens at run time
// in translated_message.
struct SOURCE {
    // find_source compares kinds in table order, so if a kind were listed twice its first row
    // would win. A kind with no row falls back to the core's own text.
    MESSAGE_KIND kind;
    // The text is also the key that QCoreApplication::translate looks the translation up by, so
    // editing it here leaves existing translations without a match until they are updated.
    const char* text;
    // The argument (1 for "%1", ...) that the text shows as "%n", in the
    // language's plural form; 0 when none does.
    int counted = 0;
};

using enum MESSAGE_KIND;

// The texts are the console's English ones, but for counts: "%n" stands for
// the counted argument, and the English translation gives its singular.
// clang-format off
const SOURCE kSources[] = {
    {is_folder, QT_TRANSLATE_NOOP("Message", "is a folder, not a regular file")},
    {is_named_pipe, QT_TRANSLATE_NOOP("Message", "is a named pipe, not a regular file")},
    {is_socket, QT_TRANSLATE_NOOP("Message", "is a socket, not a regular file")},
    {is_character_device, QT_TRANSLATE_NOOP("Message", "is a character device, not a regular file")},
    {is_block_device, QT_TRANSLATE_NOOP("Message", "is a block device, not a regular file")},
    {is_special_file, QT_TRANSLATE_NOOP("Message", "is a special file, not a regular file")},
    {file_read_only, QT_TRANSLATE_NOOP("Message", "the file is read-only")},
    {link_target_read_only, QT_TRANSLATE_NOOP("Message", "the file it links to, %1, is read-only")},
    {folder_not_writable, QT_TRANSLATE_NOOP("Message", "the folder %1 is not writable")},
    {nothing_written, QT_TRANSLATE_NOOP("Message", "nothing was written")},

    {stack_underflow, QT_TRANSLATE_NOOP("Message", "Stack underflow")},
    {type_mismatch, QT_TRANSLATE_NOOP("Message", "Type mismatch")},
    {undefined_function, QT_TRANSLATE_NOOP("Message", "Undefined function")},
    {integer_expected, QT_TRANSLATE_NOOP("Message", "Integer expected")},
    {double_expected, QT_TRANSLATE_NOOP("Message", "Double expected")},
    {path_begin_unexpected, QT_TRANSLATE_NOOP("Message", "Path begin unexpected")},
    {path_end_unexpected, QT_TRANSLATE_NOOP("Message", "Path end unexpected")},
    {three_nums_unexpected, QT_TRANSLATE_NOOP("Message", "Three nums unexpected")},
    {number_out_of_range, QT_TRANSLATE_NOOP("Message", "Number out of range")},
    {path_without_extent, QT_TRANSLATE_NOOP("Message", "Path without extent")},
    {path_too_long, QT_TRANSLATE_NOOP("Message", "Path too long")},
    {unknown_error, QT_TRANSLATE_NOOP("Message", "Unknown error")},
    {undefined_function_called, QT_TRANSLATE_NOOP("Message", "Undefined function called: %1")},
    {no_output_path, QT_TRANSLATE_NOOP("Message", "No output path to draw on")},
    {close_without_open, QT_TRANSLATE_NOOP("Message", "\")\" without a matching \"(\"")},
    {paths_too_large, QT_TRANSLATE_N_NOOP("Message", "the paths of one evaluation would hold %n elements; the limit is %2"), 1},
    {slot_name_beyond_limit, QT_TRANSLATE_NOOP("Message", "%1: a template has at most %2 slots")},
    {tick_count_out_of_range, QT_TRANSLATE_NOOP("Message", "TICKSCNUM: the tick count must be 1..%1")},
    {ticks_without_length, QT_TRANSLATE_NOOP("Message", "TICKSCNUM: the path has no length to put ticks on")},
    {polydraw_too_long, QT_TRANSLATE_NOOP("Message", "POLYDRAW: the path would grow beyond %1 elements")},
    {polytrans_without_width, QT_TRANSLATE_NOOP("Message", "POLYTRANS: the path has no width to map onto the segment")},
    {index_without_slots, QT_TRANSLATE_NOOP("Message", "%1: %2 %3 given, but there are no control points to rewrite")},
    {index_out_of_range, QT_TRANSLATE_NOOP("Message", "%1: %2 %3 is outside 0..%4")},
    {index_slot, QT_TRANSLATE_NOOP("Message", "slot")},
    {index_link_to, QT_TRANSLATE_NOOP("Message", "link to slot")},
    {index_link_from, QT_TRANSLATE_NOOP("Message", "link from slot")},
    {index_kind, QT_TRANSLATE_NOOP("Message", "kind")},
    {font_not_found, QT_TRANSLATE_NOOP("Message", "no font found for the face \"%1\"; its text is not drawn")},

    {cannot_load_template_file, QT_TRANSLATE_NOOP("Message", "Error loading template file: %1")},
    {template_file_not_text, QT_TRANSLATE_NOOP("Message", "not a text file (line %1 holds a zero byte): no template read")},
    {template_file_empty, QT_TRANSLATE_NOOP("Message", "the file is empty: no template found")},
    {no_template_found, QT_TRANSLATE_NOOP("Message", "no template found (a template begins with a line \"TEMPLATE name\")")},
    {too_many_templates, QT_TRANSLATE_NOOP("Message", "template \"%1\": the file holds more than %2 templates, the most one template file may have; this one and the rest of the file are not read")},
    {too_many_template_slots, QT_TRANSLATE_N_NOOP("Message", "template \"%1\": its %n slots bring the templates to %3 slots together, more than the %4 one template file may have; this one and the rest of the file are not read"), 2},
    {template_without_name, QT_TRANSLATE_NOOP("Message", "TEMPLATE line without a name; template skipped")},
    {bad_slot_counts, QT_TRANSLATE_NOOP("Message", "template \"%1\": bad slot counts %2 (need 0 <= points <= slots <= %3); template skipped")},
    {error_in_slot_definitions, QT_TRANSLATE_NOOP("Message", "template \"%1\": error %2 in its slot definitions: %3")},
    {error_in_template_code, QT_TRANSLATE_NOOP("Message", "template \"%1\": error %2 in its code: %3")},
    {cannot_load_string_file, QT_TRANSLATE_NOOP("Message", "Error loading string file: %1")},

    {outline_too_many_points, QT_TRANSLATE_N_NOOP("Message", "the outline flattens to some %n points, more than the %2 a shape may have"), 1},
    {outline_edges_overlap, QT_TRANSLATE_NOOP("Message", "the outline's edges overlap in more than %1 pairs")},
    {outline_stacked_edges, QT_TRANSLATE_N_NOOP("Message", "the outline has %n edges lying on one another, more than the %2 a shape may have"), 1},
    {shape_draws_nothing, QT_TRANSLATE_NOOP("Message", "%1; the shape draws nothing")},

    {cannot_open_sequence, QT_TRANSLATE_NOOP("Message", "cannot open sequence file: %1")},
    {cannot_read_sequence, QT_TRANSLATE_NOOP("Message", "cannot read sequence file: %1")},
    {not_a_sequence_line, QT_TRANSLATE_NOOP("Message", "neither a TEMPLATE line nor a keyframe line (which begins with its shape number); line skipped")},
    {shape_without_template_name, QT_TRANSLATE_NOOP("Message", "TEMPLATE line without a name; its shape draws nothing")},
    {template_not_in_set, QT_TRANSLATE_NOOP("Message", "template \"%1\" is not in template.set; its shape draws nothing")},
    {keyframe_shape_undeclared, QT_TRANSLATE_N_NOOP("Message", "keyframe of shape %1, but only %n shapes are declared above it; line skipped"), 2},
    {keyframe_frame_out_of_range, QT_TRANSLATE_NOOP("Message", "keyframe at frame %1, outside 0 to %2; line skipped")},
    {keyframe_value_not_finite, QT_TRANSLATE_NOOP("Message", "keyframe of shape %1 at frame %2: %3 is not a finite number; line skipped")},
    {value_alpha, QT_TRANSLATE_NOOP("Message", "alpha")},
    {value_x_of_slot, QT_TRANSLATE_NOOP("Message", "the x of slot %1")},
    {value_y_of_slot, QT_TRANSLATE_NOOP("Message", "the y of slot %1")},
    {keyframe_line_cut_short, QT_TRANSLATE_N_NOOP("Message", "the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of its %n numbers, and the missing ones repeat its last"), 4},
    {line_after_blank_unread, QT_TRANSLATE_NOOP("Message", "a blank line ends the sequence here: line %1 after it was not read")},
    {lines_after_blank_unread, QT_TRANSLATE_N_NOOP("Message", "a blank line ends the sequence here: %n lines after it, from line %2 to line %3, were not read"), 1},
    {more_line_problems, QT_TRANSLATE_N_NOOP("Message", "%n more lines had problems; only the first %2 were listed"), 1},
    {sequence_slots_too_many, QT_TRANSLATE_N_NOOP("Message", "the shapes have %n slots together; the limit is %2"), 1},
    {animation_too_large, QT_TRANSLATE_NOOP("Message", "the animation is too large to precalculate: %1 need %2 frame values (each slot and each shape's attributes in every frame); the limit is %3")},
    {animation_size_even, QT_TRANSLATE_NOOP("Message", "%1 frames x %2 shapes x %3 slots")},
    {animation_size_mixed, QT_TRANSLATE_NOOP("Message", "%1 frames x %2 shapes with %3 slots in all")},
    {sequence_not_loaded, QT_TRANSLATE_NOOP("Message", "%1; sequence not loaded")},
    {cannot_save_sequence, QT_TRANSLATE_NOOP("Message", "cannot save sequence: %1")},

    {rendering_cancelled, QT_TRANSLATE_NOOP("Message", "rendering cancelled")},
    {nothing_rendered, QT_TRANSLATE_NOOP("Message", "%1; nothing rendered")},
    {no_frames_to_render, QT_TRANSLATE_NOOP("Message", "no frames to render: the last keyframe is frame 0")},
    {template_error_while_rendering, QT_TRANSLATE_NOOP("Message", "template %1: %2")},
    {folder_in_use, QT_TRANSLATE_NOOP("Message", "cannot write the briefing: another program is writing into this folder")},
    {cannot_write_briefing, QT_TRANSLATE_NOOP("Message", "cannot write the briefing: %1")},
    {cannot_create_file, QT_TRANSLATE_NOOP("Message", "cannot create file: %1")},
    {cannot_write_file, QT_TRANSLATE_NOOP("Message", "cannot write file: %1")},
    {part_too_large, QT_TRANSLATE_NOOP("Message", "cannot write file: part %1 would grow beyond %2 bytes at frame %3, more than its index can address; begin a new part at an earlier frame")},
    {cannot_create_folder, QT_TRANSLATE_NOOP("Message", "cannot create the folder: %1")},
    {cannot_create_parent_folder, QT_TRANSLATE_NOOP("Message", "cannot create the folder: %1: %2")},
    {cannot_read_batch_file, QT_TRANSLATE_NOOP("Message", "cannot read file: %1")},

    {template_error_when_drawn, QT_TRANSLATE_NOOP("Message", "template \"%1\": %2 (when drawn)")},
};

// The system's reasons a file operation most often fails for, in the
// system's English words; any other shows as the system words it.
struct REASON {
    // Matched against the first argument of a system_error message; the 0 row also serves a
    // message without arguments, which system_reason_text reads as 0.
    int number;
    // This is the key for translate in the "Message" context.
    const char* text;
};
// The errno macros come from <cerrno>; a number not listed here falls through to the system's own
// words in system_reason_text.
const REASON kReasons[] = {
    {0, QT_TRANSLATE_NOOP("Message", "unknown error")},
    {ENOENT, QT_TRANSLATE_NOOP("Message", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("Message", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("Message", "Operation not permitted")},
    {ENOSPC, QT_TRANSLATE_NOOP("Message", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("Message", "Disk quota exceeded")},
    {EROFS, QT_TRANSLATE_NOOP("Message", "Read-only file system")},
    {EISDIR, QT_TRANSLATE_NOOP("Message", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Message", "Not a directory")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Message", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("Message", "Too many levels of symbolic links")},
    {EIO, QT_TRANSLATE_NOOP("Message", "Input/output error")},
    {EFBIG, QT_TRANSLATE_NOOP("Message", "File too large")},
};
// clang-format on

const SOURCE* find_source(MESSAGE_KIND kind) {
    // A linear scan over the table, in order; the first row with the kind wins.
    for (const SOURCE& source : kSources)
        if (source.kind == kind) return &source;
    // Null here makes message_source return null and translated_message show message.text()
    // untranslated.
    return nullptr;
}

// An argument is one of three forms. A nested message is translated recursively; for example, the
// inner message of "%1; sequence not loaded" appears in the same language as the outer one.
QString argument_text(const MESSAGE_ARG& arg) {
    if (arg.is_message()) return translated_message(arg.message());
    if (arg.is_number()) return QString::number(arg.number());
    return QString::fromStdString(arg.text());
}

// The text with "%1", "%2", ... replaced by the arguments, in one pass, so
// that an argument holding "%2" stays as it is.
QString filled(const QString& text, const std::vector<MESSAGE_ARG>& args) {
    // Substitution builds a new string and never rescans its output. For example, "error %2 in its
    // code: %3" with the arguments "7" and "x %2" in slots 2 and 3 gives "error 7 in its code: x
    // %2".
    QString out;
    // This is only a starting size; the output grows past it when the arguments are longer than
    // their placeholders.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a single digit counts, so "%10" reads as "%1" followed by "0". A "%" before any
        // other character, or at the end of the text, is copied as it is, and "%n" is left alone
        // here because translate has already replaced it.
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<size_t>(text[i + 1].unicode() - '1');
            // A placeholder beyond the arguments given vanishes: with three arguments, "%4"
            // contributes nothing to the output.
            if (k < args.size()) out += argument_text(args[k]);
            // This skips the digit, so the two-character placeholder is consumed as a whole.
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

QString system_reason_text(const MESSAGE& message) {
    // The first argument holds the errno value. A message without arguments reads as 0, which
    // shows "unknown error".
    const int number = message.args().empty() ? 0 : int(message.args()[0].number());
    for (const REASON& reason : kReasons)
        if (reason.number == number) return QCoreApplication::translate(kContext, reason.text);
    // For a number outside kReasons, the core's text is decoded with the local 8-bit encoding
    // rather than as UTF-8.
    return QString::fromLocal8Bit(message.text());
}

// The string table's message with its "%s" replaced by argument.
QString string_table_message(int id, const QString& argument) {
    // An id the table lacks gives an empty text; indexOf then finds nothing, and the result stays
    // empty.
    QString text = load_string(id);
    // Only the first "%s" is replaced; any later one stays in the text.
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0) text.replace(at, 2, argument);
    return text;
}

}  // namespace

// Gives the untranslated English row of kSources, or null for a kind with no row.
const char* message_source(MESSAGE_KIND kind) {
    const SOURCE* source = find_source(kind);
    return source ? source->text : nullptr;
}

// The kinds listed in the switch never reach kSources; every other kind either gets its row from
// there or falls back to the core's text.
QString translated_message(const MESSAGE& message) {
    const std::vector<MESSAGE_ARG>& args = message.args();
    switch (message.kind()) {
        case none:
            return QString();
        case plain:
            // Plain text is shown as given and is never translated. A plain message without
            // arguments shows nothing.
            return args.empty() ? QString() : QString::fromStdString(args[0].text());
        case system_error:
            return system_reason_text(message);
        case cannot_open_batch_file:
            // The batch driver's messages stand in the string table.
            return string_table_message(IDS_CANNOT_OPEN_FILE,
                                        filled(QStringLiteral("%1 (%2)"), args));
        case bad_batch_line:
            // Only the first argument is used; any further arguments are ignored.
            return string_table_message(IDS_BAD_BATCH_LINE, filled(QStringLiteral("%1"), args));
        default:
            break;
    }
    const SOURCE* source = find_source(message.kind());
    // A kind the table lacks still shows something: the core's own, untranslated text.
    if (!source) return QString::fromStdString(message.text());
    // n is the value of the counted argument, or -1 when the row has none or the message carries
    // too few arguments. For keyframe_shape_undeclared, counted is 2, so the arguments {7, 3} give
    // n = 3: translate picks the plural form for 3 and writes 3 for "%n", and filled then puts 7
    // in "%1".
    const int n = source->counted > 0 && source->counted <= static_cast<int>(args.size())
                      ? static_cast<int>(args[static_cast<size_t>(source->counted - 1)].number())
                      : -1;
    // With n = -1, translate chooses no plural form and leaves any "%n" in place, which filled
    // then copies unchanged.
    return filled(QCoreApplication::translate(kContext, source->text, nullptr, n), args);
}
