/*
 * Feeds terminal bytes to KeyDecoder and compares the keys it yields, printed in key notation,
 * with the expected notation. Case tables cover the legacy, modifyOtherKeys, tmux, rxvt, Linux
 * console and kitty encodings and the F12 prefix, and check runs each case twice, in one read and
 * byte by byte, so results cannot depend on how reads split input. Other tests cover terminal
 * replies kept apart from keys, the Esc timeout driven by the times given to feed and tick, and
 * bracketed paste.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include "platform/key_names.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

struct Case {
    const char* what;
    std::string_view bytes;
    const char* keys;  // in key notation
};

// Ticking at 1000 ms runs past the Esc timeout, so a trailing lone Esc or cut-off sequence is
// settled before the keys are taken.
std::string decode(std::string_view bytes, KeyDecoderOptions options = {}) {
    KeyDecoder d(options);
    d.feed(bytes, milliseconds(0));
    d.tick(milliseconds(1000));
    return format_keys(d.take_keys());
}

void check(const Case* begin, const Case* end, KeyDecoderOptions options = {}) {
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        EXPECT_EQ(decode(c->bytes, options), c->keys);
        // The same bytes one at a time, as slow reads deliver them.
        KeyDecoder d(options);
        for (char b : c->bytes)
            d.feed(std::string_view(&b, 1), milliseconds(0));
        d.tick(milliseconds(1000));
        EXPECT_EQ(format_keys(d.take_keys()), c->keys) << "fed byte by byte";
    }
}

// The ## before __VA_ARGS__ drops the comma when no options follow, so check uses its default
// options.
#define CHECK_TABLE(table, ...) check(std::begin(table), std::end(table), ##__VA_ARGS__)

TEST(KeyDecoder, XtermAndVteLegacyForms) {
    static const Case cases[] = {
        {"F1", "\x1bOP", "F1"},
        {"Shift F1", "\x1b[1;2P", "Shift-F1"},
        {"Ctrl F1", "\x1b[1;5P", "Ctrl-F1"},
        {"Shift F3", "\x1b[1;2R", "Shift-F3"},
        {"F5", "\x1b[15~", "F5"},
        {"Shift F9", "\x1b[20;2~", "Shift-F9"},
        {"Ctrl F9", "\x1b[20;5~", "Ctrl-F9"},
        {"Alt F10", "\x1b[21;3~", "Alt-F10"},
        {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", "Up Down Right Left"},
        {"application arrows", "\x1bOA\x1bOD", "Up Left"},
        {"Ctrl Up", "\x1b[1;5A", "Ctrl-Up"},
        {"Alt Right", "\x1b[1;3C", "Alt-Right"},
        {"Home End", "\x1b[H\x1b[F\x1bOH", "Home End Home"},
        {"Ctrl Home", "\x1b[1;5H", "Ctrl-Home"},
        {"editing keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "Ins Del PgUp PgDn"},
        {"Ctrl PgDn", "\x1b[6;5~", "Ctrl-PgDn"},
        {"keypad 5", "\x1b[E", "KP5"},
        {"Shift Tab", "\x1b[Z", "Shift-Tab"},
        {"letters and controls", "aZ\x12\r\t\x7f", "\"aZ\" Ctrl-R Enter Tab Backspace"},
        {"Alt x", "\x1bx\x1bX", "Alt-X Alt-Shift-X"},
        {"Alt Enter, Alt Ctrl R", "\x1b\r\x1b\x12", "Alt-Enter Ctrl-Alt-R"},
        {"Ctrl Space, Ctrl /, Ctrl ~", std::string_view("\0\x1f\x1e", 3),
         "Ctrl-Space Ctrl-/ Ctrl-~"},
        {"Ctrl \\ and Ctrl ]", "\x1c\x1d", "Ctrl-\\ Ctrl-]"},
        {"Ctrl H and Ctrl J", "\x08\x0a", "Ctrl-H Ctrl-J"},
        {"two Esc in one read", "\x1b\x1b", "Esc Esc"},
        {"UTF-8 to code page 437", "\xc3\xa9\xe2\x94\x80", "AltNum-130 AltNum-196"},
        {"a character code page 437 lacks", "\xe2\x82\xac", "AltNum-63"},
        {"bad UTF-8 is dropped", "\xff\xc3x", "x"},
        {"unknown sequences are dropped", "\x1b[99~\x1b[5;5;5;5X\x1b[?25hq", "q"},
    };
    CHECK_TABLE(cases);
}

// The character code travels in the sequence, so Ctrl-I and Ctrl-M stay apart from Tab and Enter;
// Ctrl-= gets its release from the decoder when the next key arrives.
TEST(KeyDecoder, ModifyOtherKeys) {
    static const Case cases[] = {
        {"Ctrl I", "\x1b[27;5;105~", "Ctrl-I"},
        {"Ctrl M", "\x1b[27;5;109~", "Ctrl-M"},
        {"Ctrl H", "\x1b[27;5;104~", "Ctrl-H"},
        {"Ctrl [", "\x1b[27;5;91~", "Ctrl-["},
        {"Alt r", "\x1b[27;3;114~", "Alt-R"},
        {"Ctrl 1", "\x1b[27;5;49~", "Ctrl-1"},
        {"Ctrl Shift 1", "\x1b[27;6;33~", "Ctrl-!"},
        {"Ctrl = is released at the next key", "\x1b[27;5;61~a", "Ctrl-= Ctrl-=:up a"},
        {"formatOtherKeys", "\x1b[105;5u", "Ctrl-I"},
    };
    CHECK_TABLE(cases);
}

TEST(KeyDecoder, TmuxRxvtAndLinuxConsole) {
    static const Case tmux[] = {
        {"Home End", "\x1b[1~\x1b[4~", "Home End"},
        {"extended keys", "\x1b[49;5u\x1b[61;5u\x1b[46;5u\x1b[96;5u\x1b[47;5u",
         "Ctrl-1 Ctrl-= Ctrl-=:up Ctrl-. Ctrl-` Ctrl-/"},
    };
    CHECK_TABLE(tmux);
    static const Case rxvt[] = {
        {"Home End", "\x1b[7~\x1b[8~", "Home End"},
        {"Shift, Ctrl, Ctrl Shift", "\x1b[2$\x1b[3^\x1b[5@", "Shift-Ins Ctrl-Del Ctrl-Shift-PgUp"},
        {"Shift and Ctrl arrows", "\x1b[a\x1bOd", "Shift-Up Ctrl-Left"},
        {"function keys", "\x1b[11~\x1b[25~\x1b[34~\x1b[23~", "F1 Shift-F3 Shift-F10 F11"},
    };
    CHECK_TABLE(rxvt);
    static const Case linux_console[] = {
        {"F1..F5", "\x1b[[A\x1b[[E", "F1 F5"},
        {"Shift F1, Shift F2", "\x1b[23~\x1b[24~", "Shift-F1 Shift-F2"},
        {"keypad 5", "\x1b[G", "KP5"},
    };
    // Without this option ESC [ 23 ~ is F11, as in the rxvt table, and ESC [ 24 ~ starts the F12
    // prefix; on the Linux console they are Shift-F1 and Shift-F2.
    KeyDecoderOptions linux_options;
    linux_options.linux_console = true;
    CHECK_TABLE(linux_console, linux_options);
}

// With releases reported, Alt held across keypad 1 and 3 yields one AltNum-13 when Alt goes up,
// while a main-row digit under Alt stays Alt-1.
TEST(KeyDecoder, KittyProtocol) {
    static const Case cases[] = {
        {"Esc", "\x1b[27u", "Esc"},
        {"Ctrl I, Ctrl M, Ctrl [", "\x1b[105;5u\x1b[109;5u\x1b[91;5u", "Ctrl-I Ctrl-M Ctrl-["},
        {"Shift a with all keys as escapes", "\x1b[97;2u", "A"},
        {"Ctrl = held", "\x1b[57442;5u\x1b[61;5u\x1b[61;5:2u\x1b[61;5:3u\x1b[57442;1:3u",
         "Ctrl Ctrl-= Ctrl-=:rep Ctrl-=:up Ctrl:up"},
        {"release of an arrow", "\x1b[1;5A\x1b[1;5:3A", "Ctrl-Up Ctrl-Up:up"},
        {"F3", "\x1b[13~", "F3"},
        {"lock keys", "\x1b[57360u\x1b[57359u\x1b[57358u", "NumLock ScrollLock CapsLock"},
        {"Caps Lock state", "\x1b[97;65u", "CapsOn-a"},
        {"keypad with and without Num Lock", "\x1b[57399;129u\x1b[57417u\x1b[57413u",
         "NumOn-KP0 KP4 KP+"},
        {"Ctrl keypad 5", "\x1b[57427;5u", "Ctrl-KP5"},
        {"Alt and keypad 1 3",
         "\x1b[57443;3u\x1b[57400;3u\x1b[57400;3:3u\x1b[57402;3u\x1b[57402;3:3u\x1b[57443;1:3u",
         "Alt Alt:up AltNum-13"},
        {"Alt and a main-row digit stays Alt 1",
         "\x1b[57443;3u\x1b[49;3u\x1b[49;3:3u\x1b[57443;1:3u", "Alt Alt-1 Alt-1:up Alt:up"},
        {"a non-ASCII key", "\x1b[233u", "AltNum-130"},
    };
    KeyDecoderOptions kitty;
    kitty.releases_reported = true;  // flag 2 pushed
    CHECK_TABLE(cases, kitty);
    // Default options still read the u form; the Caps Lock bit sets shift_state and gives the
    // capital-letter code, as CapsOn-a does in the key-name table.
    KeyDecoder d;
    d.feed("\x1b[97;65u", milliseconds(0));
    EXPECT_EQ(d.shift_state(), shift_bit::caps_lock);
    EXPECT_EQ(d.take_keys().at(0).code, 0x1E41);
}

TEST(KeyDecoder, RepliesAreKeptApartFromKeys) {
    using Kind = TerminalReply::Kind;
    KeyDecoder d;
    // Replies interleaved with typing are queued apart in arrival order, and x and y still come
    // out as one typed string.
    d.feed("x\x1b[?1u\x1b[>4;2m\x1b[?62;22cy\x1b[>1;4000;0c", milliseconds(0));
    EXPECT_EQ(format_keys(d.take_keys()), "\"xy\"");
    auto replies = d.take_replies();
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0], (TerminalReply{Kind::kitty_flags, {1}}));
    EXPECT_EQ(replies[1], (TerminalReply{Kind::modify_other_keys, {4, 2}}));
    EXPECT_EQ(replies[2], (TerminalReply{Kind::primary_attributes, {62, 22}}));
    EXPECT_EQ(replies[3].kind, Kind::secondary_attributes);

    // A cursor position report looks like Shift F3; it is one only when none was asked for.
    d.expect_cursor_report();
    d.feed("\x1b[1;2R\x1b[1;2R", milliseconds(0));
    EXPECT_EQ(format_keys(d.take_keys()), "Shift-F3");
    EXPECT_EQ(d.take_replies().at(0), (TerminalReply{Kind::cursor_position, {1, 2}}));
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
    KeyDecoder d;
    d.feed("\x1b", milliseconds(0));
    // The deadline lies 40 ms after the Esc; a tick before it keeps waiting, a tick at it emits
    // Esc and clears the deadline.
    EXPECT_EQ(d.deadline(), milliseconds(40));
    d.tick(milliseconds(39));
    EXPECT_FALSE(d.has_keys());
    d.tick(milliseconds(40));
    EXPECT_EQ(format_keys(d.take_keys()), "Esc");
    EXPECT_FALSE(d.deadline());

    // The rest of a sequence within the timeout makes one key, later it makes two.
    d.feed("\x1b", milliseconds(100));
    // This arrives 5 ms after its Esc, within the timeout, so both make Up; the x comes 100 ms
    // after its Esc, which is emitted alone first.
    d.feed("[A", milliseconds(105));
    d.feed("\x1b", milliseconds(200));
    d.feed("x", milliseconds(300));
    EXPECT_EQ(format_keys(d.take_keys()), "Up Esc x");

    // ESC [ and ESC O alone are Alt [ and Alt O.
    d.feed("\x1b[", milliseconds(400));
    d.tick(milliseconds(500));
    d.feed("\x1bO", milliseconds(600));
    d.tick(milliseconds(700));
    EXPECT_EQ(format_keys(d.take_keys()), "Alt-[ Alt-Shift-O");

    // A sequence cut off for good is dropped, and typing goes on.
    d.feed("\x1b[1;", milliseconds(800));
    d.feed("q", milliseconds(2000));
    EXPECT_EQ(format_keys(d.take_keys()), "q");
}

TEST(KeyDecoder, PastedTextIsTypedNeverRun) {
    KeyDecoder d;
    // Inside the paste Ctrl-R yields no key, CR LF one Enter, the Escape is dropped so [2x are
    // typed, and the UTF-8 pair split across feeds still makes AltNum-130; the end marker is split
    // too, and only the c after it is unpasted.
    d.feed("\x1b[200~a\x12\r\nb\x1b[2x\xc3", milliseconds(0));
    d.feed("\xa9\x1b[20", milliseconds(1));
    EXPECT_TRUE(d.pasting());
    d.feed("1~c", milliseconds(2));
    EXPECT_FALSE(d.pasting());
    auto keys = d.take_keys();
    EXPECT_EQ(format_keys(keys),
              "a:paste Enter:paste b:paste [:paste 2:paste x:paste "
              "AltNum-130:paste c");
    auto replies = d.take_replies();
    ASSERT_EQ(replies.size(), 2u);
    // The second of the two replies marks the end of the paste.
    EXPECT_EQ(replies[1].kind, TerminalReply::Kind::paste_end);
}

// After F12 the decoder reads a command: c and a add Ctrl and Alt, k picks a keypad key, n, s and
// b give Num Lock, Scroll Lock and Ctrl-Break, and # with digits and Enter gives a character by
// number. A second F12 sends F12, Esc cancels, any other key ends the prefix and passes on, and
// kitty releases inside it are swallowed.
TEST(KeyDecoder, FallbackPrefixReachesEveryCombination) {
    static const Case cases[] = {
        {"Ctrl 1", "\x1b[24~c1", "Ctrl-1"},
        {"Alt x", "\x1b[24~ax", "Alt-X"},
        {"Ctrl I is not Tab", "\x1b[24~ci", "Ctrl-I"},
        {"Ctrl M is not Enter", "\x1b[24~cm", "Ctrl-M"},
        {"Alt [", "\x1b[24~a[", "Alt-["},
        {"Num Lock", "\x1b[24~n", "NumLock"},
        {"Scroll Lock", "\x1b[24~s", "ScrollLock"},
        {"Ctrl Break", "\x1b[24~b", "Ctrl-Break"},
        {"Ctrl Alt Num Lock", "\x1b[24~can", "Ctrl-Alt-NumLock"},
        {"Ctrl keypad 5", "\x1b[24~ck5", "Ctrl-KP5"},
        {"keypad +", "\x1b[24~k+", "KP+"},
        {"character by code", "\x1b[24~#13\r", "AltNum-13"},
        {"character by code, keypad digits", "\x1b[24~#\x1b[E\x1bOv\r", "AltNum-56"},
        {"Ctrl = until the next key", "\x1b[24~c=x", "Ctrl-= Ctrl-=:up x"},
        {"F12 itself", "\x1b[24~\x1b[24~", "F12"},
        {"Esc cancels", "\x1b[24~\x1b[27ux", "x"},
        {"any other key ends it", "\x1b[24~x\x1bOP", "x F1"},
        {"kitty: releases belong to the command",
         "\x1b[24~\x1b[24;1:3~\x1b[99u\x1b[99;1:3u\x1b[49u\x1b[49;1:3u", "Ctrl-1"},
    };
    CHECK_TABLE(cases);
    KeyDecoderOptions off;
    // A prefix_scan of 0 turns the prefix off, so F12 passes through and c1 is typed.
    off.prefix_scan = 0;
    EXPECT_EQ(decode("\x1b[24~c1", off), "F12 \"c1\"");
}

}  // namespace
}  // namespace platform
