/*
 * Tests writing a LabelSetup as its binary file image and reading it back. label_setup_bytes
 * writes an image that starts with the 0x7F mark. read_label_setup parses an image into a target,
 * returning 0 on success and -1 on damage; on failure the target is left as it was. The builders
 * cover a simple and a complex database selection, a comma-delimited source and outside text.
 * as_stored gives the setup a file can hold, which is the value a round trip is compared with.
 */
#include "labels/label_setup_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marquet {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A three-across sheet of ten labels whose values the reader accepts. It is also the starting
// value each truncation test expects to find unchanged.
LabelSetup sheet_setup() {
    LabelSetup s;
    s.labels_across = 3;
    s.labels_down = 10;
    s.label_pitch_lines = 6;
    s.label_pitch_cols = 28;
    s.label_width = 26;
    s.left_offset = 2;
    s.first_row = 0;
    s.last_row = 4;
    s.first_col = 1;
    s.last_col = 24;
    s.copies = 1;
    s.outside_text_flag = 'N';
    s.copy_mode = 'S';
    s.temp_drive = 'C';
    s.compress_blank_lines = 'Y';
    // One shift for each row from first_row to last_row. The reader refuses a shift count that
    // does not match.
    s.line_shift = {0, 3, 0, 1, 0};
    s.source_name = "people.hdr";
    s.data_dir = "C:\\DATA";
    s.output_file = "C:\\OUT\\LABELS.TXT";
    s.setup_dir = "C:\\LBL";
    s.setup_name = "PEOPLE";
    s.printer_setup_codes = "\x1b@(0)";
    s.placement_mode = 'C';
    s.output_kind = 'P';
    return s;
}

LabelSetup foliark_simple() {
    LabelSetup s = sheet_setup();
    s.source_kind = 0;
    s.used_fields = {{0, 0, 0, "LASTNAME"}, {1, 0, 1, "FIRSTNAME"}, {4, -1, -1, "PHONE"}};
    s.text_entries = {{1, 2, "Attn:"}};
    s.punct_entries = {{0, 0, ','}, {1, 0, '.'}, {2, 1, '-'}};
    s.selection_mode = 'S';
    s.simple_fields = {{0, "SM"}, {3, "~TON"}};
    return s;
}

LabelSetup foliark_complex() {
    LabelSetup s = foliark_simple();
    s.selection_mode = 'C';
    s.complex_formula = "LASTNAME = \"?SMITH\" | CITY = \"BOSTON\"";
    return s;
}

LabelSetup comma_source() {
    LabelSetup s = sheet_setup();
    // A source kind other than 0 stores no selection, so selection_mode 'A' does not reach the
    // image.
    s.source_kind = 2;
    s.used_fields = {{0, 0, 0, "NAME"}, {2, 1, 0, "TOWN"}};
    s.selection_mode = 'A';
    return s;
}

LabelSetup with_outside_text() {
    LabelSetup s = comma_source();
    s.label_pitch_lines = 9;
    s.first_row = 2;
    s.last_row = 6;
    s.outside_text_flag = 'Y';
    s.outside_text[0] = "FROM: ACME";
    s.outside_text[7] = "Handle with care";
    return s;
}

// The setup as a file can hold it: the parts a file leaves out are as in a new setup.
LabelSetup as_stored(LabelSetup s) {
    // Each part the image omits takes a fresh setup's value. For a source kind other than 0 that
    // is all the selection; under 'C' it is the simple fields; otherwise the formula. The outside
    // text is omitted unless the flag is 'Y'.
    LabelSetup fresh;
    if (s.source_kind != 0) {
        s.selection_mode = fresh.selection_mode;
        s.simple_fields = fresh.simple_fields;
        s.complex_formula = fresh.complex_formula;
    } else if (s.selection_mode == 'C') {
        s.simple_fields = fresh.simple_fields;
    } else {
        s.complex_formula = fresh.complex_formula;
    }
    if (s.outside_text_flag != 'Y') s.outside_text = fresh.outside_text;
    return s;
}

TEST(LabelSetupFile, SaveThenLoadGivesTheSameSetupAndBytes) {
    const LabelSetup setups[] = {LabelSetup{}, foliark_simple(), foliark_complex(), comma_source(),
                                 with_outside_text()};
    for (const auto& original : setups) {
        Bytes bytes = label_setup_bytes(original);
        LabelSetup loaded;
        ASSERT_EQ(read_label_setup(bytes, loaded), 0);
        // Writing the loaded setup must give the same bytes, so reading loses nothing that writing
        // puts in.
        EXPECT_EQ(label_setup_bytes(loaded), bytes);
        EXPECT_EQ(loaded.used_fields, original.used_fields);
        EXPECT_EQ(loaded.punct_entries, original.punct_entries);
        EXPECT_EQ(loaded.outside_text, original.outside_text);
        EXPECT_EQ(loaded.printer_setup_codes, original.printer_setup_codes);
        EXPECT_EQ(loaded, as_stored(original));
    }
}

// The byte image, written out by hand, of a small comma-delimited setup.
TEST(LabelSetupFile, ImageOfACommaDelimitedSetupByteForByte) {
    LabelSetup s;
    s.used_fields = {{1, 0, 2, "AB"}};
    s.punct_entries = {{0, 2, ','}, {1, 3, ';'}};
    s.labels_across = 1;
    s.labels_down = 99;
    s.label_pitch_lines = 6;
    s.label_pitch_cols = 30;
    s.label_width = 30;
    s.source_kind = 2;
    s.first_row = 1;
    s.last_row = 3;
    s.first_col = 0;
    s.last_col = 29;
    s.copies = 2;
    s.outside_text_flag = 'N';
    s.copy_mode = 'D';
    s.temp_drive = 'A';
    s.compress_blank_lines = 'N';
    s.line_shift = {0, 5, 0};
    s.source_name = "X";
    s.placement_mode = 'A';
    s.output_kind = 'F';
    s.selection_mode = 'S';  // not written for a text source
    // Numbers are two bytes, low byte first. A string is a two-byte length that counts its NUL,
    // then its characters and the NUL: "AB" is 3, 0, 'A', 'B', 0. The five "1, 0, 0" groups are
    // empty strings.
    const Bytes expected = {
        0x7F, 1, 0, 1, 0, 0, 0, 2, 0, 3, 0, 'A', 'B', 0,   // one used field
        0, 0,                                              // no text entries
        2, 0, 0, 0, 2, 0, ',', ';', 1, 0, 3, 0, ',', ';',  // punctuation, array
                                                           // after each
        1, 0, 99, 0, 6, 0, 30, 0, 30, 0, 0, 0, 2, 0, 1, 0, 3, 0, 0, 0, 29, 0, 2, 0,  // copies
        'N', 'D', 'A', 'N', 2, 0, 0, 0, 5, 0, 0, 0,  // rows 1-3: r = 2, three shifts
        2, 0, 'X', 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 'A',
        'F',  // the file ends after step 11
    };
    EXPECT_EQ(label_setup_bytes(s), expected);
}

TEST(LabelSetupFile, ThreePunctuationEntriesHoldTheArrayThreeTimes) {
    LabelSetup s = foliark_simple();
    Bytes bytes = label_setup_bytes(s);
    // after the mark, 3 used fields and the text entry
    std::size_t at = 1 + 2 + (6 + 2 + 9) + (6 + 2 + 10) + (6 + 2 + 6) + 2 + (4 + 2 + 6);
    // A count of 3, then each entry's two numbers followed by all three characters again.
    const Bytes punct = {3, 0,   0,   0,   0, 0, ',', '.', '-', 1,   0,  0,
                         0, ',', '.', '-', 2, 0, 1,   0,   ',', '.', '-'};
    ASSERT_GE(bytes.size(), at + punct.size());
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(at),
                    bytes.begin() + static_cast<long>(at + punct.size())),
              punct);
}

TEST(LabelSetupFile, ATextSourceKeepsTheSelectionItHad) {
    LabelSetup before = foliark_complex();
    LabelSetup loaded = before;
    // The comma-source image carries no selection, so the complex formula and mode already in the
    // target survive.
    ASSERT_EQ(read_label_setup(label_setup_bytes(comma_source()), loaded), 0);
    EXPECT_EQ(loaded.complex_formula, before.complex_formula);
    EXPECT_EQ(loaded.selection_mode, 'C');
    EXPECT_EQ(loaded.source_kind, 2);
}

// Damage: every cut of a good image, a wrong mark, and values no dialog makes.
TEST(LabelSetupFile, EveryTruncationIsDamageAndLeavesTheSetupAlone) {
    for (const auto& setup : {foliark_simple(), foliark_complex(), with_outside_text()}) {
        Bytes bytes = label_setup_bytes(setup);
        // Every proper prefix, the empty one included, must fail and leave the target equal to
        // sheet_setup().
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            LabelSetup target = sheet_setup();
            Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
            ASSERT_EQ(read_label_setup(cut, target), -1) << n;
            EXPECT_EQ(target, sheet_setup()) << n;
        }
    }
}

struct DamageCase {
    const char* name;
    std::size_t offset;  // into the image of comma_source()
    std::vector<std::uint8_t> bytes;
};

TEST(LabelSetupFile, OutOfRangeValuesAreDamage) {
    Bytes good = label_setup_bytes(comma_source());
    // layout of comma_source(): mark, two used fields of 13 bytes, no texts, no punctuation
    const std::size_t sheet = 1 + 2 + 13 + 13 + 2 + 2;
    // Each case overwrites bytes of the good image at an offset. From the sheet start the two-byte
    // numbers run across, down, pitch lines, pitch columns, width, left offset, source kind, first
    // and last row, first and last column, and copies. Then come the four flag letters and the row
    // value at +28, which 7 contradicts.
    const DamageCase cases[] = {
        {"wrong mark", 0, {0x7E}},
        {"absurd used field count", 1, {0xFF, 0x7F}},
        {"negative used field count", 1, {0xFF, 0xFF}},
        {"slot beyond the sixth", 3 + 4, {6, 0}},
        {"string length zero", 3 + 6, {0, 0}},
        {"string longer than a field name", 3 + 6, {40, 0}},
        {"string without its NUL", 3 + 6 + 2 + 4, {'X'}},
        {"ten labels across", sheet, {10, 0}},
        {"26 labels down", sheet + 2, {26, 0}},
        {"pitch of 5 lines", sheet + 4, {5, 0}},
        {"unknown source kind", sheet + 12, {4, 0}},
        {"last row before first row", sheet + 16, {0xFF, 0xFF}},
        {"unknown flag letter", sheet + 24, {'Q'}},
        {"row count that does not match", sheet + 28, {7, 0}},
    };
    for (const auto& c : cases) {
        Bytes bad = good;
        ASSERT_LE(c.offset + c.bytes.size(), bad.size()) << c.name;
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<long>(c.offset));
        LabelSetup target;
        EXPECT_EQ(read_label_setup(bad, target), -1) << c.name;
    }
    LabelSetup target;
    // The unpatched image still loads, so each failure above comes from its patch.
    EXPECT_EQ(read_label_setup(good, target), 0);
}

}  // namespace
}  // namespace marquet
