// Records -> stream -> records gives the same records, for generated text with markers,
// special lines and page lines, whatever the read buffer size.
#include <gtest/gtest.h>

#include <random>

#include "editor/text/stream_writer.h"
#include "stream_test_support.h"

namespace kalmir {
namespace {

// Text bytes a user can put in a line: printable, the hard space, the soft period, the
// graphics characters. (TAB is expanded on reading, and BEL right after a page line would
// read as a User-Page kind, so neither is generated.)
std::uint8_t random_text_byte(std::mt19937& rng) {
    static const std::uint8_t extras[] = {0x16, 0xFA, 0xC4, 0xB3, 0xDA, 0x01, 0x1A, 0x80, 0xFE};
    // About one byte in ten comes from the extras, and the rest are printable bytes from 0x20 to
    // 0x7E.
    if (rng() % 10 == 0) return extras[rng() % std::size(extras)];
    return static_cast<std::uint8_t>(0x20 + rng() % 95);
}

// A number from 0 to n - 1.
int below(std::mt19937& rng, int n) {
    // n must be at least 1, or the modulo divides by zero.
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// Builds count records of g.record_size bytes each. About one in twenty is a special line, two in
// twenty are empty text lines, and the rest hold random text, with markers on about one in three.
std::vector<std::vector<std::uint8_t>> generate(std::mt19937& rng, const Geometry& g, int count) {
    std::vector<std::vector<std::uint8_t>> out;
    for (int i = 0; i < count; ++i) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(g.record_size));
        RecordView r(bytes, g);
        make_blank(r);
        int kind = static_cast<int>(rng() % 20);
        if (kind == 0) {
            int type = 3 + static_cast<int>(rng() % 13);  // Auto-Page .. End No Print Def.
            // Only type 4 gets a page reference, relative or absolute, from 0 to 999.
            if (type == 4)
                r.set_page(rng() % 2 ? page_relative : page_absolute,
                           static_cast<std::uint16_t>(rng() % 1000));
            make_special(r, static_cast<SpecialLineType>(type));
        } else {
            int len = kind < 3 ? 0 : below(rng, g.text_capacity + 1);
            for (int c = 1; c <= len; ++c)
                r.at(TextColumn{c}) = random_text_byte(rng);
            // Trailing blanks are not text, so the length is recomputed and markers are placed
            // only within the text that remains.
            recompute_text_length(r);
            len = r.text_length();
            int markers = g.markers_per_line ? below(rng, g.markers_per_line + 1) : 0;
            if (rng() % 3) markers = 0;
            std::vector<int> cols;
            for (int k = 0; k < markers; ++k)
                cols.push_back(len ? 1 + below(rng, len) : 1);
            // Markers are added in column order, since the comparison below is byte for byte and
            // the stream carries them in text order.
            std::sort(cols.begin(), cols.end());
            for (int col : cols)
                add_marker(
                    r, {static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(1 + rng() % 12)});
        }
        out.push_back(std::move(bytes));
    }
    return out;
}

TEST(StreamRoundTrip, RecordsSurviveWritingAndReadingBack) {
    // The geometries include one with no marker slots, where generate adds no markers.
    const Geometry geometries[] = {Geometry::make(100, 6), Geometry::make(78, 1),
                                   Geometry::make(255, 20), Geometry::make(80, 0)};
    // A fixed seed makes each failure repeat.
    std::mt19937 rng(2026);
    for (const auto& g : geometries) {
        for (int round = 0; round < 40; ++round) {
            auto records = generate(rng, g, 1 + static_cast<int>(rng() % 120));
            std::vector<std::uint8_t> stream;
            for (const auto& r : records)
                append_stream(ConstRecordView(r, g), stream);
            std::string bytes(stream.begin(), stream.end());
            ReaderSettings s;
            // Odd rounds read through the 1024-byte buffer and even rounds through the 10240-byte
            // buffer.
            s.buffer_bytes = round % 2 ? 1024 : 10240;
            auto back = testing::read_bytes(bytes, g, s);
            SCOPED_TRACE("width " + std::to_string(g.line_width) + " round " +
                         std::to_string(round));
            ASSERT_FALSE(back.outcome.markers_lost);
            ASSERT_EQ(back.records.size(), records.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                // The readable forms are compared first, for a clear failure message, and then the
                // raw bytes, which also cover padding and unused slots.
                ASSERT_EQ(testing::describe(back.records[i], g), testing::describe(records[i], g))
                    << "record " << i;
                ASSERT_EQ(back.records[i], records[i]) << "record " << i;
            }
        }
    }
}

TEST(StreamWriter, FormsOfEachKindOfLine) {
    const Geometry g = Geometry::make(100, 6);
    // Fills a blank 128-byte record and returns the stream bytes the writer appends for it.
    auto stream_of = [&](auto fill) {
        std::vector<std::uint8_t> bytes(128);
        RecordView r(bytes, g);
        make_blank(r);
        fill(r);
        std::vector<std::uint8_t> out;
        append_stream(r, out);
        return std::string(out.begin(), out.end());
    };
    auto text = [](RecordView r, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i)
            r.at(TextColumn{static_cast<int>(i + 1)}) = static_cast<std::uint8_t>(s[i]);
        // Recomputing the length drops trailing blanks, which the blanks-only case relies on.
        recompute_text_length(r);
    };
    EXPECT_EQ(stream_of([](RecordView) {}), "\r\n");
    EXPECT_EQ(stream_of([&](RecordView r) { text(r, "   "); }), "\r\n")
        << "blanks only: CR LF alone";
    EXPECT_EQ(stream_of([&](RecordView r) { text(r, "ab  "); }), "ab\r\n");
    // Two markers at the same column are written in the order they were added, before the
    // character at that column.
    EXPECT_EQ(stream_of([&](RecordView r) {
                  text(r, "abc");
                  add_marker(r, {2, 3});
                  add_marker(r, {2, 1});
              }),
              "a\xFF\x03\xFF\x01"
              "bc\r\n");
    EXPECT_EQ(stream_of([&](RecordView r) {
                  text(r, "abc");
                  add_marker(r, {3, 5});
                  add_marker(r, {9, 6});
              }),
              "ab\xFF\x05\xFF\x06"
              "c\r\n")
        << "a marker beyond the text goes before the last character";
    EXPECT_EQ(stream_of([&](RecordView r) {
                  add_marker(r, {4, 1});
                  add_marker(r, {4, 2});
              }),
              "\xFF\x01\xFF\x02 \r\n")
        << "markers only: the markers, a blank, CR LF";
    EXPECT_EQ(stream_of([](RecordView r) { make_special(r, SpecialLineType::auto_page); }), "\x0C");
    EXPECT_EQ(stream_of([](RecordView r) {
                  // The page number 0x0102 is written low byte first, as 02 01.
                  r.set_page(page_absolute, 0x0102);
                  make_special(r, SpecialLineType::user_page);
              }),
              "\x0C\x0A\x02\x01");
    EXPECT_EQ(stream_of([](RecordView r) { make_special(r, SpecialLineType::paragraph_marker); }),
              "\xFF\x17");
}

}  // namespace
}  // namespace kalmir
