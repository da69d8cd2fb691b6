#pragma once
// The help topics a..n: each a title (as the topic list shows it) and the lines of its
// screen.
#include <array>
#include <span>
#include <string_view>

namespace kalmir {

inline constexpr int help_topic_count = 14;
inline constexpr int help_body_lines = 17;
inline constexpr int help_line_width = 76;

struct HelpTopic {
    std::string_view title;
    std::array<std::string_view, help_body_lines> body;
};

std::span<const HelpTopic> help_topics();

}  // namespace kalmir
