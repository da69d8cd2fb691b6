/*
 * Holds the print engine's fixed screen texts and the formatter for the copy-number line. The job
 * waits for a key after texts that say to press a letter key. It shows the reading and printing
 * texts without waiting.
 */
#pragma once
// The print engine's messages, word for word.
#include <string>
#include <string_view>

namespace kalmir::print_message {

// When start_print is called while another print runs, the job asks this and returns refused, and
// nothing in the running print changes.
inline constexpr std::string_view already_printing =
    "File already being printed ... press a letter key to continue.";
inline constexpr std::string_view reading_file = ".. Reading file ..";
// Used both when the input file cannot be opened and when a DOS error stops reading before the
// first text line. With no error, empty_file is asked instead.
inline constexpr std::string_view cannot_find_input =
    "Cannot find requested print file data. Press a letter key...";
// Also asked when the input and output name the same file, because creating the output would empty
// the input before it is read.
inline constexpr std::string_view cannot_open_output =
    "Cannot open specified output file ... press a letter key";
inline constexpr std::string_view cannot_open_temporary = "Cannot open Temporary file.";
inline constexpr std::string_view empty_file = "Empty File... Press a letter key to continue.";
inline constexpr std::string_view align_paper =
    "Align paper - press a letter key when ready to begin.";
inline constexpr std::string_view printing_internal =
    "Printing internal file ... to abort print, press Ctrl \\ ...";
inline constexpr std::string_view printing_file =
    "Printing file - press Esc to Halt or press Ctrl\\ to abort..";
inline constexpr std::string_view halt_question =
    "Press Esc to Abort print - any letter key to continue.";
// After Esc in a mail-merge record, S ends the record's text at once. The page is finished, so the
// next record starts on a fresh sheet.
inline constexpr std::string_view merge_halt_question =
    "Press Esc to Abort - S to skip current - another to continue";
// Used for output failures outside the copy phase. Failures while copies are sent use
// cannot_write_copy.
inline constexpr std::string_view cannot_send =
    "Cannot send character to Printer. Fix problem or press Esc to Abort.";
inline constexpr std::string_view cannot_reopen_temporary =
    "Cannot open Temp file - fix problem and press letter key or press Esc to stop";
inline constexpr std::string_view cannot_read_temporary =
    "Cannot read Temp file - fix problem and press letter key or press Esc to stop";
inline constexpr std::string_view cannot_open_copy_output =
    "Cannot open output file - fix and press a letter key or press Esc to quit.";
inline constexpr std::string_view cannot_rewind_temporary =
    "Cannot reposition Temp file - fix and press a letter key or press Esc to stop";
inline constexpr std::string_view cannot_write_copy =
    "Cannot write to output device - fix and press letter key or press Esc to quit.";
inline constexpr std::string_view definition_too_large =
    "New Header/Footer definition too large for buffer.";
// A completed or aborted print shows this as it ends. Startup prints and completed merge records
// show it without asking for a key.
inline constexpr std::string_view completed =
    "Print file completed ... press a letter key to continue.";
inline constexpr std::string_view aborted = "Printing aborted.... press a letter key to continue.";

// "Beginning copy number 02 - Press Ctrl\ to abort."
std::string beginning_copy(int number);

}  // namespace kalmir::print_message
